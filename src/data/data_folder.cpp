#include "data/data_folder.h"

#include "data/schema.h"
#include "data/variables.h"

#include <QTemporaryDir>

namespace {

// The database file and its folder, as far as they are read-only now. Each save writes its journal beside the file.
struct ReadOnlyPlaces {
    QString subject, pronoun;
    QString paths; // one a line
};

std::optional<ReadOnlyPlaces> read_only_places(const QString &database) {
    const QFileInfo file(database);
    const bool file_is_read_only = !file.isWritable(), folder_is_read_only = !QFileInfo(file.path()).isWritable();
    const QString file_path = QDir::toNativeSeparators(file.absoluteFilePath()),
                  folder_path = QDir::toNativeSeparators(file.absolutePath());
    if (file_is_read_only && folder_is_read_only)
        return ReadOnlyPlaces{"数据库文件和数据文件夹都", "它们", file_path + "\n" + folder_path};
    if (file_is_read_only) return ReadOnlyPlaces{"数据库文件", "它", file_path};
    if (folder_is_read_only) return ReadOnlyPlaces{"数据文件夹", "它", folder_path};
    return {};
}

// A save that was cut off leaves its journal, which the next reader plays back into the file and then deletes. Until
// then nothing can be read, and without the journal the file stays damaged.
std::optional<QString> journal_fault(const QString &database) {
    const QFileInfo journal(database + "-journal");
    if (!journal.exists()) return {};
    const QString cut = "上次存盘没有完成，要用 " + journal.fileName() + " 把数据恢复原样，但";
    const QString keep = "；不要删除 " + journal.fileName() + "。";
    if (const auto places = read_only_places(database))
        return cut + places->subject + "是只读的：\n" + places->paths + "\n把" + places->pronoun +
               "改为可写以后再启动本程序" + keep;
    if (!journal.isWritable())
        return cut + "当前账户不能修改它（它是只读的，或者属于另一个账户）：\n" +
               QDir::toNativeSeparators(journal.absoluteFilePath()) +
               "\n让当前账户可以修改它，或者用原来的账户启动一次本程序，然后再启动" + keep;
    return {};
}

} // namespace

std::optional<QString> open_data_folder(const QDir &folder) {
    const QString path = folder.absoluteFilePath(database_file), shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw Error("找不到数据库文件：" + shown + "\n请在数据文件夹中启动本程序，或先用 vorq-setup 建立数据文件夹。");
    const QString unusable = "无法使用数据库文件：" + shown + "\n";
    std::optional<QString> table;
    try {
        sqlca.connect(path);
        table = missing_table(sqlca); // the first read, which undoes a save that was cut off
    } catch (const DatabaseError &error) {
        throw Error(journal_fault(path).value_or(unusable + error.text()));
    }
    if (table)
        throw Error(unusable + "这不是本程序的数据库：缺少表 " + *table +
                    "。请用备份恢复，或用 vorq-setup 另建数据文件夹。");
    vorq.longpath = folder.absoluteFilePath(template_file);
    if (const auto places = read_only_places(path))
        return places->subject + "是只读的，在" + places->pronoun + "改为可写之前，什么都不能保存：\n" + places->paths;
    return {};
}

bool data_folder_is_writable() {
    return !read_only_places(sqlca.path());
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
