#include "data/data_folder.h"
#include "support/file_access.h"
#include "support/window_test.h"

#include <QFileInfo>

#include <unistd.h>

namespace {

// A save that was cut off leaves duv.mdb-journal beside the file, which the next start must play back.
class Journal : public WindowTest {
protected:
    Journal() {
        store("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
              "INSERT INTO allnewinfo (主键, 对象名, 家庭地址) SELECT i, '高一', printf('%050d', i) FROM n");
        before = everything();
    }

    // As a copy of the program that is killed half-way through writing the file.
    void cut_a_save() {
        in_child_process([this] {
            Database &copy = *new Database; // never closed, which would roll back
            copy.connect(path(database_file));
            copy.execute("PRAGMA cache_size = 1"); // so that changed pages go into the file before the commit
            copy.execute("UPDATE allnewinfo SET 家庭地址 = '新址'");
            return std::string();
        });
        ASSERT_TRUE(QFile::exists(journal));
    }

    // What the start says, as the staff's account.
    static std::string started() {
        return as_ordinary_user([] {
            try {
                return open_data_folder(QDir::current()).value_or("").toStdString();
            } catch (const Error &error) {
                return error.text().toStdString();
            }
        });
    }

    void expect_rolled_back() {
        EXPECT_EQ(started(), "");
        EXPECT_FALSE(QFile::exists(journal));
        EXPECT_TRUE(everything() == before);
    }

    std::string everything() { return stored("PRAGMA integrity_check") + stored("SELECT * FROM allnewinfo"); }

    const QString folder = QFileInfo(path(database_file)).absolutePath(), journal = path("duv.mdb-journal");
    std::string before;
};

TEST_F(Journal, ThatIsReadOnlyIsNamedAndPlayedBackOnceItIsWritable) {
    cut_a_save();
    hand_over(folder);
    QFile::setPermissions(journal, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_EQ(started(), "上次存盘没有完成，要用 duv.mdb-journal 把数据恢复原样，但当前账户不能修改它（它是只读的，"
                         "或者属于另一个账户）：\n" +
                             journal.toStdString() +
                             "\n让当前账户可以修改它，或者用原来的账户启动一次本程序，然后再启动；不要删除 "
                             "duv.mdb-journal。");
    QFile::setPermissions(journal, QFile::ReadOwner | QFile::WriteOwner);
    expect_rolled_back();
}

TEST_F(Journal, OfAnotherAccountIsPlayedBackByAStartUnderIt) {
    if (!runs_as_superuser()) GTEST_SKIP() << "no other account can leave a journal here";
    cut_a_save();
    hand_over(folder);
    ASSERT_EQ(chown(journal.toLocal8Bit(), 0, 0), 0); // as a copy of the program under that account leaves it
    EXPECT_THAT(started(), HasSubstr("属于另一个账户"));
    EXPECT_EQ(open_data_folder(QDir::current()), std::nullopt); // as that account
    expect_rolled_back();
}

TEST_F(Journal, InAReadOnlyFolderIsToldAsTheReadOnlyFolder) {
    cut_a_save();
    hand_over(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(started(), "上次存盘没有完成，要用 duv.mdb-journal 把数据恢复原样，但数据文件夹是只读的：\n" +
                             folder.toStdString() + "\n把它改为可写以后再启动本程序；不要删除 duv.mdb-journal。");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expect_rolled_back();
}

} // namespace
