/*
 * Exports data by filling a copy of the template in memory and writing it to a file that the user
 * chooses. copy_template goes through connection, the job's checks, the template's presence, the
 * choice of target and storing, and the first step that fails ends the export. The filled bytes
 * reach the target only when the QSaveFile in store is committed.
 */
#include "excel/template_copy.h"

#include "data/variables.h"
#include "excel/connection.h"
#include "platform/ui/boxes.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>

namespace excel {
namespace {

QString as_file_name(QString name) {
    // Replaces characters that file names may not hold, and a dot or tilde at the start: "~a/b"
    // becomes "_a_b".
    static const QRegularExpression forbidden(R"([\\/:*?"<>|\x00-\x1f]|^[.~])");
    return name.replace(forbidden, "_");
}

std::optional<QString> choose_target(const QString &file_name) {
    const auto target =
        choose_file_to_save("选择存储文件目录", as_file_name(file_name), "Microsoft Excel 工作簿, *.XLS");
    if (target && (!QFileInfo::exists(*target) || ask("提示", "文件已经存在，是否覆盖？", Default::ok))) return target;
    notify("提示", "取消文件导出");
    return {};
}

bool may_replace(const QFileInfo &target) {
    // An existing target must be a plain file, and neither the template nor the open database,
    // which the export would overwrite. QFileInfo compares the files themselves, so another
    // spelling of the same path is noticed too.
    return !target.exists() ||
           (target.isFile() && target != QFileInfo(vorq.longpath) && target != QFileInfo(sqlca.path()));
}

// A template behind a folder that cannot be searched may well be there: opening it says why it cannot be read.
bool is_missing(const QString &file) {
    std::error_code unknown;
    return !std::filesystem::exists(QFileInfo(file).filesystemFilePath(), unknown) && !unknown;
}

bool report_copy_failure() {
    notify("提示", "文件复制失败！");
    return false;
}

std::optional<QByteArray> filled_workbook(const Export &job) {
    try {
        const Announcement announced(job.status, "正在导出数据...");
        workbook::Book book(vorq.longpath);
        if (job.fill(book)) return book.bytes();
    } catch (const Error &error) {
        warn("提示", "文件导出失败！\n" + error.text());
    }
    return {};
}

bool store(const Export &job, const QString &target) {
    QSaveFile file(target);
    // Opening comes before filling, so a target that cannot be written is reported before the work
    // is done.
    if (!may_replace(QFileInfo(target)) || !file.open(QIODevice::WriteOnly)) return report_copy_failure();
    const auto bytes = filled_workbook(job);
    // Without a commit, QSaveFile drops its temporary file and leaves the target as it was.
    if (!bytes) return false;
    // commit() alone does not notice a failure of the last, buffered write.
    return (file.write(*bytes) == bytes->size() && file.flush() && file.commit()) || report_copy_failure();
}

} // namespace

void copy_template(const Export &job) {
    if (!connect() || (job.checks && !job.checks())) return;
    if (is_missing(vorq.longpath))
        return notify("提示", "文件“template.xls”不存在!你可以在相应的文件夹中新建excel文件在尝试导出！");
    const auto target = choose_target(job.file_name);
    // Whatever stopped the choice or the storing has been reported by then, so only success needs
    // a notice here.
    if (target && store(job, *target)) notify("提示", job.completion);
}

void export_headings(const QString &file_name, const QStringList &headings, const QString &completion) {
    const auto fill = [&](workbook::Book &book) {
        write_row(book.first_sheet(), 1, headings);
        return true;
    };
    copy_template({.file_name = file_name, .fill = fill, .completion = completion});
}

} // namespace excel
