/*
 * Runs excel::copy_template with a job whose fill adds a sheet to the copied template, and checks
 * the messages, the target file and what else is left in the folder. The order is connecting, the
 * job's checks, the template, the file dialog, the question about an existing file and then the
 * copy. The target keeps its old content until the new workbook is complete.
 */
#include "excel/connection.h"
#include "excel/template_copy.h"
#include "support/file_access.h"
#include "support/window_test.h"

#include <QDir>

namespace {

class TemplateCopy : public WindowTest {
protected:
    void export_to(const QString &file) {
        // The answer for the file dialog has to be set before the export opens it.
        files = {file};
        excel::copy_template(job);
    }

    Label status{{}, nullptr};
    // The slash and the colon cannot stand in a file name and are offered as underscores. The fill
    // writes the status text into the sheet, which shows what the label said during the export.
    excel::Export job{.file_name = "2026/2027:期末",
                      .fill =
                          [this](workbook::Book &book) {
                              book.add_sheet("新").set(1, 1, status.text());
                              return true;
                          },
                      .completion = "完成",
                      .status = &status};
};

TEST_F(TemplateCopy, AddsTheExtensionBeforeAskingAboutAnExistingFile) {
    // The dot in the name must not pass for the start of an extension. The question has to be
    // about 1.5班.xls, the file that would really be replaced.
    write_file(path("1.5班.xls"), "old");
    answers = {false};
    export_to(path("1.5班"));
    EXPECT_EQ(offered_name, "2026_2027_期末");
    EXPECT_EQ(said(), "文件已经存在，是否覆盖？ / 取消文件导出");
    EXPECT_EQ(file_content(path("1.5班.xls")), "old");

    export_to(path("1.5班"));
    EXPECT_EQ(said(), "文件已经存在，是否覆盖？ / 完成");
    EXPECT_EQ(ForeignReading(path("1.5班.xls")).rows("新"), "'正在导出数据...'");
    EXPECT_EQ(status.text(), "");
    EXPECT_EQ(stray_files(), "1.5班.xls");
}

TEST_F(TemplateCopy, StopsBeforeTheDialogInOrder) {
    // Three obstacles are in place at once and are taken away one by one, so each export shows
    // which is met first: the connection, then the checks, which stop without a message, then the
    // template.
    job.checks = [] { return false; };
    QFile::remove(vorq.longpath);
    const auto real = std::exchange(excel::connector, [] { return -2; });
    export_to({});
    excel::connector = real;
    EXPECT_EQ(said(), "-2");
    EXPECT_EQ(boxes.back().title, "connect to excel failed!");
    export_to({});
    EXPECT_EQ(said(), "");
    job.checks = {};
    export_to({});
    EXPECT_THAT(said(), testing::StartsWith("文件“template.xls”不存在!"));
}

TEST_F(TemplateCopy, ATemplateThatCannotBeReadIsToldSoAlsoBehindAFolderThatCannotBeRead) {
    // Permissions do not hold back an administrator, so the export runs as an ordinary user, who
    // is given the folder first.
    hand_over(path("."));
    for (const QString &unreadable : {vorq.longpath, path("excelfile")}) {
        // The permissions are put back after each round, or the second round would not test the
        // folder alone.
        const auto permissions = QFile::permissions(unreadable);
        QFile::setPermissions(unreadable, {});
        EXPECT_EQ(as_ordinary_user([this] {
                      export_to(path("a.xls"));
                      return said();
                  }),
                  "文件导出失败！\n无法打开文件“" + vorq.longpath.toStdString() + "”。")
            << unreadable.toStdString();
        QFile::setPermissions(unreadable, permissions);
    }
    EXPECT_EQ(stray_files(), "");
}

TEST_F(TemplateCopy, AFailureHalfWayLeavesTheOldFileAndSaysWhy) {
    write_file(path("a.xls"), "old");
    job.fill = [](workbook::Book &book) {
        book.add_sheet("新");
        // A second sheet of the same name makes the fill fail after the copy has been started.
        book.add_sheet("新");
        return true;
    };
    export_to(path("a.xls"));
    EXPECT_THAT(said(), HasSubstr("文件导出失败！\n"));
    EXPECT_EQ(file_content(path("a.xls")), "old");
    EXPECT_EQ(stray_files(), "a.xls");
    EXPECT_EQ(status.text(), "");
}

TEST_F(TemplateCopy, NeverReplacesTheTemplateOrTheDatabase) {
    // The link has another name than the database, so comparing paths as typed would not protect
    // it.
    QFile::link(path("duv.mdb"), path("link.xls"));
    for (const QString &target : {vorq.longpath, path("link.xls")}) {
        const QByteArray before = file_content(target);
        export_to(target);
        EXPECT_EQ(said(), "文件已经存在，是否覆盖？ / 文件复制失败！");
        EXPECT_EQ(file_content(target), before);
    }
}

TEST_F(TemplateCopy, AFolderThatHasGoneIsACopyFailure) {
    QDir().mkpath(path("usb"));
    write_file(path("usb/a.xls"), "old");
    while_shown = [this] {
        // The folder goes while the first box, the question about overwriting, is up: after the
        // file was chosen and before it is written.
        if (!boxes.empty()) QDir(path("usb")).removeRecursively();
    };
    export_to(path("usb/a.xls"));
    EXPECT_EQ(said(), "文件已经存在，是否覆盖？ / 文件复制失败！");
}

} // namespace
