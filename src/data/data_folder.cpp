#include "data/data_folder.h"

#include "data/password.h"
#include "data/schema.h"
#include "data/variables.h"
#include "platform/db/sql.h"

#include <QTemporaryDir>

namespace {

// Hashed before the transaction, which a tenth of a second for each user would hold too long; a password is replaced
// only if it is still what was read. A failure stops no start: the next one tries again, and a login hashes its own.
void hash_clear_passwords(Database &database) try {
    const QString row_id = quoted(database.row_id_name("userinfo"));
    std::vector<Record> replacements; // hash, row id, clear text
    for (const Record &user : database.select("SELECT " + row_id + ", u_mm FROM userinfo WHERE u_mm IS NOT NULL"))
        if (!is_password_hash(user[1].text()))
            replacements.push_back({hash_password(user[1].text()), user[0], user[1]});
    if (replacements.empty()) return;
    database.begin();
    for (const Record &replacement : replacements)
        database.execute("UPDATE userinfo SET u_mm = ? WHERE " + row_id + " = ? AND u_mm = ?", replacement);
    database.commit();
} catch (const Error &) {
    database.rollback();
}

} // namespace

std::optional<QString> open_data_folder(const QDir &folder) {
    const QString path = folder.absoluteFilePath(database_file), shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw Error("找不到数据库文件：" + shown + "\n请在数据文件夹中启动本程序，或先用 vorq-setup 建立数据文件夹。");
    try {
        sqlca.connect(path);
        if (const auto table = missing_table(sqlca))
            throw Error("这不是本程序的数据库：缺少表 " + *table + "。请用备份恢复，或用 vorq-setup 另建数据文件夹。");
    } catch (const Error &error) {
        throw Error("无法使用数据库文件：" + shown + "\n" + error.text());
    }
    vorq.longpath = folder.absoluteFilePath(template_file);
    if (sqlca.is_read_only()) return "数据库文件是只读的，在它改为可写之前，什么都不能保存：\n" + shown;
    // Each save writes its journal beside the file.
    if (!QFileInfo(folder.absolutePath()).isWritable())
        return "数据文件夹是只读的，在它改为可写之前，什么都不能保存：\n" +
               QDir::toNativeSeparators(folder.absolutePath());
    hash_clear_passwords(sqlca);
    return {};
}

void create_database(const QDir &folder, const QString &admin_password_hash) {
    const QTemporaryDir scratch(folder.absoluteFilePath(database_file));
    QFile draft(scratch.filePath(database_file));
    if (!scratch.isValid() || !draft.open(QFile::NewOnly)) throw Error("无法写入文件夹：" + folder.absolutePath());
    draft.close();

    Database database;
    database.connect(draft.fileName());
    create_tables(database);
    database.execute("INSERT INTO userinfo (u_yhm, u_mm, flag, u_id) VALUES ('admin', ?, 1, 1)", {admin_password_hash});
    database.commit();
    database.disconnect();
    if (!draft.rename(folder.absoluteFilePath(database_file))) throw Error("无法建立数据库：" + draft.errorString());
}
