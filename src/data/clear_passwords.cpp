#include "data/clear_passwords.h"

#include "data/password.h"
#include "platform/db/sql.h"
#include "platform/ui/commands.h"

namespace {

struct Clear {
    QString row_id;            // its name
    std::vector<Record> users; // row id, clear text
};

Clear clear_passwords(Database &database) try {
    Clear clear{quoted(database.row_id_name("userinfo")), {}};
    for (Record &user : database.select("SELECT " + clear.row_id + ", u_mm FROM userinfo WHERE u_mm IS NOT NULL"))
        if (!is_password_hash(user[1].text())) clear.users.push_back(std::move(user));
    return clear;
} catch (const Error &) {
    return {};
}

// A command of its own, so that it never writes inside another command's transaction.
void store(Database &database, const QString &row_id, const std::vector<Record> &replacements) try {
    database.begin();
    for (const Record &replacement : replacements)
        database.execute("UPDATE userinfo SET u_mm = ? WHERE " + row_id + " = ? AND u_mm = ?", replacement);
    database.commit();
} catch (const Error &) {
    database.rollback();
}

} // namespace

ClearPasswords::ClearPasswords(Database &database) {
    Clear clear = clear_passwords(database);
    if (clear.users.empty()) {
        *done = true;
        return;
    }
    hashing = std::jthread([this, &database, clear = std::move(clear), done = done](const std::stop_token &stop) {
        std::vector<Record> replacements; // hash, row id, clear text
        try {
            for (const Record &user : clear.users) {
                if (stop.stop_requested()) return;
                replacements.push_back({hash_password(user[1].text()), user[0], user[1]});
            }
        } catch (const Error &) {
            replacements.clear(); // no memory for a hash: the next start tries again
        }
        const auto write = [&database, row_id = clear.row_id, replacements = std::move(replacements), done] {
            if (!replacements.empty()) store(database, row_id, replacements);
            *done = true;
        };
        QMetaObject::invokeMethod(
            &receiver, [write] { post(write); }, Qt::QueuedConnection);
    });
}
