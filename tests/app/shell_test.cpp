/*
 * Plays the staff at the start, the login, the main window and the user list, then compares the
 * messages told and the rows of userinfo with what is expected. The drivers work the controls of
 * the windows, while store() and stored() go past the windows to the database. said() gives the
 * messages told since it was last called, joined by a slash, so one message too many fails a test
 * just as a missing one does. A login leaves the name and the password as stored in vorq, and the
 * later checks of rights go by these.
 */
#include "data/clear_passwords.h"
#include "data/data_folder.h"
#include "data/password.h"
#include "platform/value/text.h"
#include "support/file_access.h"
#include "support/window_test.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

namespace {

class Shell : public WindowTest {
protected:
    // Opens the login for each attempt and sends Return from the password field. Nothing is
    // checked here: a refusal shows in said(), a success in vorq.username.
    void log_in(const QString &name, const QString &password) {
        login.open().type("sle_zh", name);
        login.type("sle_mm", password);
        login.press(Qt::Key_Return);
    }

    const Driver login{"w_login"}, main{"w_main"}, users{"w_usermagage"};
};

// The folder has no duv.mdb at first. SQLite by default creates a missing file when it opens it,
// so the test also checks that the refusal has left none behind.
TEST_F(Shell, AFileThatIsNotOurDatabaseIsRefusedAndLeftAlone) {
    const QDir folder(path("excelfile"));
    const QString file = folder.filePath("duv.mdb");
    const auto open = [&] { open_data_folder(folder); };
    EXPECT_THAT(open, testing::ThrowsMessage<Error>(HasSubstr("vorq-setup")));
    EXPECT_FALSE(QFile::exists(file));
    // SQLite takes an empty file for a valid database without tables, so that one is refused for
    // its missing tables. 4096 bytes of x lack the SQLite header and are refused as no database.
    for (const QByteArray &content : {QByteArray(), QByteArray(4096, 'x')}) {
        write_file(file, content);
        EXPECT_THAT(open,
                    testing::ThrowsMessage<Error>(HasSubstr(content.isEmpty() ? "缺少表" : "不是 SQLite 数据库")));
        EXPECT_EQ(file_content(file), content);
    }
}

TEST_F(Shell, AReadOnlyDataFileOrFolderIsToldOfAtTheStartAndTakesASaveOnceItIsWritable) {
    const QString file = path(database_file), folder = QFileInfo(file).absolutePath();
    const std::vector<std::tuple<QStringList, QString, QString>> cases = {
        {{file}, "数据库文件是只读的，在它改为可写之前，什么都不能保存：\n" + file, "王老师"},
        {{folder}, "数据文件夹是只读的，在它改为可写之前，什么都不能保存：\n" + folder, "李老师"},
        {{file, folder},
         "数据库文件和数据文件夹都是只读的，在它们改为可写之前，什么都不能保存：\n" + file + "\n" + folder,
         "张老师"},
    };
    for (const auto &[read_only, notice, name] : cases) {
        const auto set = [&](bool value) {
            return std::ranges::all_of(read_only, [&](const QString &place) { return set_read_only(place, value); });
        };
        // Runs after the skip below and after an exception too; a folder left read-only would get
        // in the way of removing the test's files.
        const auto writable = qScopeGuard([&] { set(false); });
        if (!set(true)) GTEST_SKIP() << "cannot make a file read-only here";
        EXPECT_EQ(open_data_folder(QDir::current()), notice);
        users.open().click("cb_1");
        // cb_1 has appended the new row, so it is the last one, after admin and the users stored
        // in earlier rounds.
        users.type_cell("dw_1", users.grid("dw_1").count() - 1, "u_yhm", name);
        users.click("cb_3");
        // A folder that nobody may write, as the superuser makes it, does not let the journal be made at all.
        EXPECT_THAT(boxes.back().reason, testing::AnyOf("数据库文件或它所在的文件夹是只读的。",
                                                        "无法打开数据库文件，请检查它和它所在文件夹的访问权限。"));
        set(false);
        // Neither the window is opened again nor the name typed again: the failed save has to keep
        // the row as unsaved, and the same connection has to write once the places are writable.
        users.click("cb_3");
        EXPECT_EQ(said(), "数据存盘失败！ / 存盘成功！");
        EXPECT_EQ(open_data_folder(QDir::current()), std::nullopt);
        users.close();
    }
    // Each name is there once, so the failed first save of a round left nothing that the second
    // one repeated.
    EXPECT_EQ(stored("SELECT u_yhm FROM userinfo"), "admin; 王老师; 李老师; 张老师");
}

// Has no time limit. Sleeping alone would hold up the event loop of this thread, so settle() gets
// its turn between two looks.
void finish(const ClearPasswords &hashing) {
    while (!hashing.is_done()) {
        QThread::msleep(10);
        settle();
    }
}

// They are hashed while the login shows, a tenth of a second each, and stored in one transaction.
TEST_F(Shell, PasswordsInTheClearAreHashedWhileTheLoginShows) {
    // The columns are name, password, flag and number. The empty password of c is a password and
    // gets a hash; the NULL of d is none and has to stay NULL.
    store("INSERT INTO userinfo VALUES ('b', '口令', 0, 2), ('c', '', 0, 3), "
          "('d', NULL, 0, 4), ('e', '口令', 0, 5)");
    // Refuses the hash of e alone. That b and c are still in the clear afterwards shows that one
    // failure takes back the whole transaction.
    refuse("UPDATE ON userinfo", "NEW.u_id = 5");
    QElapsedTimer started;
    started.start();
    {
        const ClearPasswords hashing(sqlca);
        // Less than the time of a single hash, so the constructor cannot have made one itself
        // before returning.
        EXPECT_LT(started.elapsed(), 100);
        finish(hashing);
    }
    // d is not listed although it has no hash: NULL NOT LIKE gives NULL, which WHERE drops. admin
    // is not listed because its password is hashed already.
    EXPECT_EQ(stored("SELECT group_concat(u_yhm) FROM userinfo WHERE u_mm NOT LIKE '$argon2id$%'"), "b,c,e");
    allow_writes();
    {
        // The login of e may meet its password before or after the hash is stored. Hashes of one
        // password differ by their salt, so vorq.paws can equal the stored text below only if both
        // sides settled on the same hash.
        const ClearPasswords hashing(sqlca);
        log_in("e", "口令");
        finish(hashing);
    }
    EXPECT_EQ(stored("SELECT u_yhm, substr(u_mm, 1, 10) FROM userinfo"),
              "admin|$argon2id$; b|$argon2id$; c|$argon2id$; d|; e|$argon2id$");
    EXPECT_EQ(stored("SELECT u_mm FROM userinfo WHERE u_yhm = 'e'"), vorq.paws.toStdString());
    const std::string hashed = stored("SELECT u_yhm, u_mm FROM userinfo");
    // A run with nothing in the clear must leave the hashes as they are; hashing them again would
    // change their text. The temporary object lives until finish() has returned.
    finish(ClearPasswords(sqlca));
    EXPECT_EQ(stored("SELECT u_yhm, u_mm FROM userinfo"), hashed);
    for (const auto &[name, password] : {std::pair{"b", "口令"}, {"c", ""}, {"admin", "secret"}}) {
        log_in(name, password);
        EXPECT_EQ(vorq.username, name);
    }
}

// The program may end before the hashes are made: nothing waits for them, and nothing is stored.
TEST_F(Shell, AnEndWhileHashingWaitsForOneHashAtMost) {
    // Ten passwords at a tenth of a second each would take about one second, twice the limit
    // checked below, so waiting for them all would fail the test.
    for (int user = 2; user < 12; ++user)
        store("INSERT INTO userinfo VALUES (?, '口令', 0, ?)", {QString::number(user), user});
    QElapsedTimer started;
    started.start();
    // The optional lets reset() destroy the object right after its start, while the work is still
    // going on.
    std::optional<ClearPasswords> hashing(sqlca);
    hashing.reset();
    // Gives anything still queued by the destroyed object its chance to run, so that a late write
    // would show in the count.
    settle();
    EXPECT_LT(started.elapsed(), 500);
    EXPECT_EQ(stored("SELECT count(*) FROM userinfo WHERE u_mm = '口令'"), "10");
}

TEST_F(Shell, ALoginReplacesAClearPasswordByItsHash) {
    store("UPDATE userinfo SET u_mm = 'secret'"); // as an older copy of the
                                                  // program might have stored it
    log_in("admin", "sec ret");
    EXPECT_EQ(said(), "该用户不存在或密码错误，请重新输入");
    EXPECT_EQ(login.text("sle_zh") + login.text("sle_mm"), "");
    log_in("admin' --", "");
    log_in(" admin ", " secret ");
    EXPECT_FALSE(login.is_open());
    EXPECT_TRUE(main.is_open());
    EXPECT_THAT(stored("SELECT u_mm FROM userinfo"), testing::StartsWith("$argon2id$"));
    EXPECT_EQ(stored("SELECT u_mm FROM userinfo"), vorq.paws.toStdString());
}

// As where the start could not hash them: a password in the clear signs in as its hash would.
TEST_F(Shell, BlanksAroundAPasswordInTheClearDoNotCount) {
    // No ClearPasswords runs in this test, so the login itself compares with the text in the
    // clear: "  ab c  " counts as "ab c", and three blanks count as the empty password.
    store("INSERT INTO userinfo VALUES ('b', '  ab c  ', 0, 2), ('c', '   ', 0, 3)");
    for (const auto &[name, password] : {std::pair{"b", "ab c"}, {"c", ""}}) {
        log_in(name, password);
        EXPECT_EQ(vorq.username, name);
    }
}

// The login has to go on with the password in the clear, blank included, because the file is held.
// When another copy then stores a hash, the right is kept if the remembered password fits that
// hash, and lost if the hash is of another password. Comparing the two texts alone would refuse
// both.
TEST_F(Shell, TheRightToKeepTheUsersOutlastsAnotherCopyHashingThePassword) {
    store("UPDATE userinfo SET u_mm = ' secret'");
    other.execute("UPDATE userinfo SET flag = 1"); // holds the file, so that the login cannot hash
    log_in("admin", "secret");
    other.rollback();
    ASSERT_EQ(vorq.paws, " secret");
    std::vector<bool> opened;
    for (const char *password : {"secret", "other"}) {
        store("UPDATE userinfo SET u_mm = ?", {hash_password(password)});
        main.choose_menu("m_用户定义");
        opened.push_back(users.is_open());
        if (users.is_open()) users.close();
    }
    EXPECT_THAT(opened, testing::ElementsAre(true, false));
    EXPECT_EQ(said(), "对不起，您没有此功能的操作权限!");
}

// Three failures of different kinds: an empty password, a wrong case, and the stored hash typed as
// it stands, which would sign in if the login merely compared texts. The third one gets the usual
// refusal first and then the message that ends the program.
TEST_F(Shell, TheThirdFailureEndsTheProgramAndAHashIsNoPassword) {
    const QString hash = hash_password("secret");
    store("UPDATE userinfo SET u_mm = ?", {hash});
    for (const QString &password : {QString(), QString("Secret"), hash}) log_in("admin", password);
    EXPECT_THAT(said(), testing::EndsWith("请重新输入 / 3次错误，系统退出"));
    EXPECT_FALSE(login.is_open() || main.is_open());
}

TEST_F(Shell, EnterSignsInWhereverTheFocusIs) {
    login.open().type("sle_zh", "admin");
    login.type("sle_mm", "secret");
    login.press(Qt::Key_Tab);
    login.press(Qt::Key_Tab);
    // Makes sure that the Return below goes to pb_2 and not to the password field, which would
    // prove nothing new.
    ASSERT_EQ(login.window().focusWidget(), &login.control("pb_2"));
    login.press(Qt::Key_Return);
    EXPECT_TRUE(main.is_open());
}

TEST_F(Shell, RightsAreReadAtEveryClick) {
    log_in("admin", "secret");
    // The changes add up without a new login. Only a flag of exactly 1 gives the right, so 2 is
    // refused like 0 and NULL, and the last change shows that a flag of 1 under another name does
    // not count. Giving the name back is then enough, as the flag is still 1.
    for (const char *change : {"flag = 0", "flag = NULL", "flag = 2", "flag = 1, u_yhm = 'other'"}) {
        store(QString("UPDATE userinfo SET ") + change);
        main.choose_menu("m_用户定义");
        EXPECT_EQ(said(), "对不起，您没有此功能的操作权限!") << change;
    }
    store("UPDATE userinfo SET u_yhm = 'admin'");
    main.choose_menu("m_用户定义");
    main.choose_menu("m_退出系统");
    EXPECT_TRUE(users.is_open());
    EXPECT_FALSE(main.is_open());
}

// The password of admin is opened for editing but left unchanged, so the save must not take its
// six stars for a new password. That of the new user goes through a refused save first; the login
// at the end would fail if the second save had hashed the hash of the first.
TEST_F(Shell, ANewUserIsStoredHashedEvenAfterAFailedSave) {
    users.open().click("cb_1");
    users.type_cell("dw_1", 1, "u_yhm", "王老师");
    users.click_cell("dw_1", 0, "u_mm");
    users.press(Qt::Key_F2); // opened, but not edited
    users.start_typing("dw_1", 1, "u_mm", "口令");
    refuse("INSERT ON userinfo");
    users.click("cb_3");
    allow_writes();
    users.click("cb_3");
    EXPECT_EQ(said(), "数据存盘失败！ / 存盘成功！");
    EXPECT_EQ(users.rows("dw_1"), "admin|******|☑; 王老师|******|☐");
    EXPECT_EQ(stored("SELECT u_id, substr(u_mm, 1, 9) FROM userinfo"), "1|$argon2id; 2|$argon2id");
    log_in("王老师", "口令");
    EXPECT_TRUE(main.is_open());
}

// An emptied password and one of two blanks are both stored as the hash of the empty password,
// while that of c, never entered, stays NULL. The grid shows the three alike, so only the logins
// tell them apart.
TEST_F(Shell, AnEmptiedOrBlankPasswordIsTheEmptyOneAndANeverEnteredOneSignsInNobody) {
    store("INSERT INTO userinfo VALUES ('b', 'b', 0, 2)");
    users.open().click("cb_1");
    users.type_cell("dw_1", 2, "u_yhm", "c");
    users.click_cell("dw_1", 0, "u_mm");
    users.press(Qt::Key_Backspace);
    users.type_cell("dw_1", 1, "u_mm", "  ");
    users.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！");
    EXPECT_EQ(users.rows("dw_1"), "admin||☑; b||☐; c||☐");
    EXPECT_THAT(stored("SELECT substr(u_mm, 1, 9) FROM userinfo"), "$argon2id; $argon2id; ");
    log_in("c", "");
    EXPECT_EQ(said(), "该用户不存在或密码错误，请重新输入");
    for (const char *name : {"b", "admin"}) {
        log_in(name, "");
        EXPECT_EQ(vorq.username, name);
    }
}

// A name that an older copy stored with a blank signs in only once it has been
// typed again and saved.
TEST_F(Shell, AUserNameIsStoredWithoutTheBlanksAroundItAndSignsInTypedEitherWay) {
    // The login drops the blanks from what is typed but compares with the name as stored, so this
    // leading blank keeps the user out whichever way the name is typed.
    store("INSERT INTO userinfo VALUES (' 钱老师', 'b', 0, 2)");
    for (const char *typed : {" 钱老师", "钱老师"}) log_in(typed, "b");
    EXPECT_EQ(said(), "该用户不存在或密码错误，请重新输入 / "
                      "该用户不存在或密码错误，请重新输入");
    users.open().click("cb_1");
    users.type_cell("dw_1", 1, "u_yhm", "钱老师");
    users.type_cell("dw_1", 2, "u_yhm", " 赵老师 ");
    users.type_cell("dw_1", 2, "u_mm", "口令");
    users.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！");
    EXPECT_EQ(stored("SELECT u_yhm FROM userinfo ORDER BY u_id"), "admin; 钱老师; 赵老师");
    for (const auto &[typed, password] : {std::pair{"赵老师 ", "口令"}, {"赵老师", "口令"}, {" 钱老师", "b"}}) {
        log_in(typed, password);
        EXPECT_EQ(vorq.username, trim_blanks(typed));
    }
}

// A deletion of admin is refused at once, but the lost tick only at the save. That save stores
// nothing, so b is still counted although its row is gone from the grid. Ticking the flag again
// lets the next save through, and the waiting deletion of b goes with it.
TEST_F(Shell, AdminKeepsTheAccountAndTheRight) {
    store("INSERT INTO userinfo VALUES ('b', 'b', 0, 2)");
    users.open().click("cb_2");
    users.click_cell("dw_1", 0, "flag");
    users.click_cell("dw_1", 1);
    users.click("cb_2");
    users.click("cb_3");
    EXPECT_EQ(said(), "管理员账户不能删除！ / 管理员admin权限不能修改！");
    EXPECT_EQ(stored("SELECT count(*) FROM userinfo"), "2");
    users.click_cell("dw_1", 0, "flag");
    users.click("cb_3");
    EXPECT_EQ(stored("SELECT u_yhm, flag FROM userinfo"), "admin|1");
}

// Until another name is saved for it, the row is admin's whatever is typed over
// the name.
TEST_F(Shell, AdminIsKnownByTheNameAsStored) {
    store("INSERT INTO userinfo VALUES ('b', 'b', 0, 2)");
    users.open().type_cell("dw_1", 0, "u_yhm", "boss");
    users.click_cell("dw_1", 0, "u_yhm");
    users.click("cb_2");
    users.press(Qt::Key_Delete);
    users.click("cb_2");
    users.type_cell("dw_1", 0, "u_yhm", "boss");
    users.click_cell("dw_1", 0, "flag");
    users.click("cb_3");
    // Now the row of b would become admin without the tick. That is refused as well, although the
    // row stored as admin has its tick back.
    users.type_cell("dw_1", 1, "u_yhm", "admin");
    users.click_cell("dw_1", 0, "flag");
    users.click("cb_3");
    EXPECT_EQ(said(), "管理员账户不能删除！ / 管理员账户不能删除！ / "
                      "管理员admin权限不能修改！ / 管理员admin权限不能修改！");
    EXPECT_EQ(users.rows("dw_1"), "boss|******|☑; admin|******|☐");
    EXPECT_EQ(stored("SELECT u_yhm, flag FROM userinfo"), "admin|1; b|0");
    users.type_cell("dw_1", 1, "u_yhm", "b");
    users.click_cell("dw_1", 1, "flag");
    users.click("cb_3");
    // The save has stored this row as boss, so it is no longer admin's and can be deleted.
    users.click_cell("dw_1", 0);
    users.click("cb_2");
    users.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！ / 存盘成功！");
    EXPECT_EQ(stored("SELECT u_yhm, flag FROM userinfo"), "b|1");
}

// Told in a box of its own when the rows in the window show it, and as the reason of a failed save
// when only the stored rows do.
const std::string no_keeper =
    "至少要留一个勾选了“是否”、有用户名和密码的用户，否则再也没有人能打开用户定义，所以没有保存。";

// Once admin is renamed, the name no longer protects the row, and this rule takes over. Deleting
// 校长 leaves b without the tick, and c is ticked but has no password yet, so both saves are
// refused. A password for c is all that is missing, and the deletion is then stored too.
TEST_F(Shell, SomeoneWhoCanSignInKeepsTheRightToKeepTheUsers) {
    store("INSERT INTO userinfo VALUES ('b', 'b', 0, 2)");
    users.open().type_cell("dw_1", 0, "u_yhm", "校长");
    users.click("cb_3");
    users.click_cell("dw_1", 0);
    users.click("cb_2");
    users.click("cb_3");
    users.click("cb_1");
    users.type_cell("dw_1", 1, "u_yhm", "c");
    users.click_cell("dw_1", 1, "flag");
    users.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！ / " + no_keeper + " / " + no_keeper);
    EXPECT_EQ(stored("SELECT u_yhm, flag FROM userinfo"), "校长|1; b|0");
    users.type_cell("dw_1", 1, "u_mm", "口令");
    users.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！");
    EXPECT_EQ(stored("SELECT u_yhm, flag FROM userinfo"), "b|0; c|1");
}

// The copy that saves still shows b with the flag that another copy takes meanwhile.
TEST_F(Shell, TheRightsAreCheckedAgainAgainstTheUsersAsStored) {
    store("UPDATE userinfo SET u_yhm = '校长'");
    store("INSERT INTO userinfo VALUES ('b', 'b', 1, 2)");
    // In the window b is still ticked, so both edits look harmless there. With the flag taken away
    // meanwhile, the first would store an admin without the right, and the second would delete the
    // last user who has it.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { users.type_cell("dw_1", 1, "u_yhm", "admin"); }, "管理员admin权限不能修改！"},
        {[&] {
             users.click_cell("dw_1", 0);
             users.click("cb_2");
         },
         no_keeper}};
    for (const auto &[edit, reason] : cases) {
        users.open();
        edit();
        store_during_next_save("UPDATE userinfo SET flag = 0 WHERE u_id = 2");
        users.click("cb_3");
        EXPECT_EQ(said(), "数据存盘失败！");
        EXPECT_EQ(boxes.back().reason, reason);
        EXPECT_EQ(stored("SELECT u_yhm, flag FROM userinfo"), "校长|1; b|0");
        // Gives the flag back, so that the next case starts from the same rows.
        store("UPDATE userinfo SET flag = 1 WHERE u_id = 2");
        users.close();
    }
}

TEST_F(Shell, EnterAndEscapeCloseTheVersionWindow) {
    const Driver version("w_banbeninfo");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        main.open().choose_menu("m_版本信息");
        version.press(key);
        EXPECT_FALSE(version.is_open());
    }
}

TEST_F(Shell, TheFormWindowGainsAFormWithEachPress) {
    const Driver forms("w_1234");
    forms.open().click("cb_1");
    forms.click("cb_1");
    // Children are found in the order in which they were added, so the second field belongs to the
    // second press.
    const auto passwords = forms.window().findChildren<QLineEdit *>("password");
    ASSERT_EQ(passwords.size(), 2);
    EXPECT_TRUE(passwords[1]->isVisible());
    EXPECT_EQ(passwords[1]->echoMode(), QLineEdit::Password);
}

} // namespace
