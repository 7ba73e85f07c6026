#include "app/sign_in.h"

#include "data/password.h"
#include "data/variables.h"

namespace {

std::optional<QString> matching_password(const QString &name, const QString &password) try {
    for (const Record &user : sqlca.select("SELECT u_mm FROM userinfo WHERE u_yhm = ? AND u_mm IS NOT NULL", {name}))
        if (password_matches(password, user[0].text())) return user[0].text();
    return {};
} catch (const DatabaseError &) {
    return {};
}

// Returns what is stored afterwards. A failure must not lock the user out: the next login tries again.
QString replace_by_hash(const QString &name, const QString &clear_text) try {
    const QString hash = hash_password(clear_text);
    sqlca.execute("UPDATE userinfo SET u_mm = ? WHERE u_yhm = ? AND u_mm = ?", {hash, name, clear_text});
    sqlca.commit();
    return hash;
} catch (const Error &) {
    sqlca.rollback();
    return clear_text;
}

// The password read at sign-in, or its hash, which another copy may have stored since.
bool is_signed_in_password(const QString &stored) {
    if (stored == vorq.paws) return true;
    return !is_password_hash(vorq.paws) && is_password_hash(stored) && password_matches(vorq.paws, stored);
}

} // namespace

bool sign_in(const QString &name, const QString &password) {
    const auto stored = matching_password(name, password);
    if (!stored) return false;
    vorq.username = name;
    vorq.paws = is_password_hash(*stored) ? *stored : replace_by_hash(name, *stored);
    return true;
}

bool may_maintain_users() try {
    for (const Record &user :
         sqlca.select("SELECT u_mm, flag FROM userinfo WHERE u_yhm = ? AND u_mm IS NOT NULL", {vorq.username}))
        if (is_signed_in_password(user[0].text())) return user[1] == 1;
    return false;
} catch (const DatabaseError &) {
    return false;
}
