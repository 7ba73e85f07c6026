#include "data/data_folder.h"

#include "data/schema.h"
#include "data/variables.h"

#include <QTemporaryDir>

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
