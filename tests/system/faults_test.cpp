/*
 * Interrupts commands while they write and checks that the database and the exported file stay as
 * they were. For each command, survive prepares it, notes everything, makes it fail at three file
 * size limits in the way the test gives, and then lets it succeed. With SIGXFSZ ignored the limit
 * acts as a full disk, otherwise it kills the process. The last test blocks a save with a
 * transaction on the second connection instead.
 */
#include "support/window_test.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace {

// No file can be written beyond this size. The attempt kills the process, unless it ignores SIGXFSZ.
void limit_files_to(rlim_t bytes) {
    // Only the soft limit is lowered, so the same process can raise it again. Without a core limit
    // of 0, the killed children could leave core files.
    const rlimit no_core{0, 0}, size{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &size);
}

// Each of the three commands that write the most is made to fail at several points of its writing.
class Faults : public WindowTest {
protected:
    // prepare runs once, but run must bear repeating after a failure.
    struct Command {
        Handler prepare, run;
        std::string failure, success;
    };

    Faults() {
        // The name has quotes, markup, the wildcards of LIKE and a character that takes two UTF-16
        // units.
        add_batch(*this, {"高一 \"<b>100%_'𠮷", nine_subjects});
        write_file(path("结果.xls"), "old");
        files = {list_file(made_up_students(600, 9, 1))};
        roster.open().click("cb_4");
        roster.click("cb_5");
    }

    std::vector<Command> commands() {
        const auto change_everyone = [this] { roster.grid("dw_1").set_all("家庭地址", "新址"); };
        const auto export_results = [this] {
            // Queued on each run, because the file dialog takes the path out.
            files = {path("结果.xls")};
            results.fire("cb_10");
        };
        return {
            {change_everyone, [this] { roster.click("cb_5"); }, "存盘失败！", "存盘成功！"},
            {[] { vorq.bs = 12; }, [this] { roster.fire("cb_12"); }, "存盘失败！", "编班完成!"},
            {[this] { results.open().click("cb_3"); }, export_results, "文件复制失败！", "文件导出完成!"},
        };
    }

    // Makes every command fail in the given way, and then succeed.
    void survive(const std::function<void(const Command &, rlim_t limit)> &fail) {
        for (const Command &command : commands()) {
            command.prepare();
            const std::string before = everything();
            for (const int percent : {10, 50, 80}) {
                // A database of 1,000,000 bytes gives limits of 100,000, 500,000 and 800,000.
                fail(command, QFileInfo(path("duv.mdb")).size() * percent / 100);
                // EXPECT_EQ would print both texts, each with the whole table.
                EXPECT_TRUE(everything() == before) << command.success << percent;
            }
            command.run();
            EXPECT_EQ(boxes.back().text, command.success);
            EXPECT_FALSE(everything() == before) << command.success;
        }
    }

    std::string everything() {
        return stored("PRAGMA integrity_check") + stored("SELECT * FROM allnewinfo") +
               file_content(path("结果.xls")).toStdString();
    }

    const Driver roster{"w_drdc"}, results{"w_vorq"};
};

TEST_F(Faults, AFullDiskIsReportedAndChangesNothing) {
    // The write then returns an error, which the program can report.
    std::signal(SIGXFSZ, SIG_IGN);
    survive([this](const Command &command, rlim_t limit) {
        limit_files_to(limit);
        command.run();
        // The limit binds the whole process, so it is lifted before the test goes on.
        limit_files_to(RLIM_INFINITY);
        EXPECT_EQ(boxes.back().text, command.failure);
    });
    EXPECT_EQ(stray_files(), "名单.xls|结果.xls");
}

TEST_F(Faults, BeingKilledWhileWritingChangesNothing) {
    survive([](const Command &command, rlim_t limit) {
        const auto die_writing = [&] {
            std::signal(SIGXFSZ, SIG_DFL);
            limit_files_to(limit);
            command.run();
        };
        // Runs in a child process, so the limit and the kill do not touch this one, which keeps
        // its unsaved changes for the next try.
        EXPECT_EXIT(die_writing(), testing::KilledBySignal(SIGXFSZ), "");
    });
}

TEST_F(Faults, ASecondCopyThatHoldsTheDatabaseIsNamedAsTheReason) {
    roster.click("cb_3");
    said();
    other.begin();
    roster.click("cb_5");
    other.rollback();
    EXPECT_THAT(boxes.back().reason, HasSubstr("另一个程序"));
    // The failed save has not lost the change: stored now, it leaves 599 of the 600 students.
    roster.click("cb_5");
    EXPECT_EQ(said(), "存盘失败！ / 存盘成功！");
    EXPECT_EQ(stored("SELECT count(*) FROM allnewinfo"), "599");
}

} // namespace
