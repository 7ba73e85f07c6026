/*
 * Works the window w_newbbdx, in which batches are added, renamed, deleted, given their subjects
 * by ticks and handed over to w_drdc. A batch is spread over three tables: new_bbdx has its name
 * and stamp, xkm_km its subjects, and allnewinfo its students under its name. Most tests therefore
 * compare names(), which reads all three, to show that a command changed them together or not at
 * all. Changes by another copy come either before a click or, through store_during_next_save(), in
 * the middle of the save, where the window's first check cannot see them.
 */
#include "support/window_test.h"

namespace {

class Register : public WindowTest {
protected:
    // 高一 has two subjects and two students, 高二 one of each. The window is opened last, as it reads
    // the batches and the catalogue then; the list shows the newest batch first, so 高二 is row 0
    // and 高一 row 1.
    Register() {
        add_batch(*this, {"高一", {"语文", "数学"}});
        add_students(*this, {"学号"}, {{1}, {2}});
        add_batch(*this, {"高二", {"英语"}});
        add_students(*this, {"学号"}, {{1}});
        batches.open();
    }

    // Puts the batch into the window's list; it takes cb_4 to save it with its ticks.
    void add(const QString &name) {
        batches.click("cb_1");
        batches.type("sle_1", name);
        batches.click("cb_7");
    }
    // The callers press cb_3 first, which asks for confirmation. Unlike add(), this writes to the
    // database at once.
    void rename(const QString &name) {
        batches.type("sle_2", name);
        batches.click("cb_8");
    }
    // As another copy that deletes 高二 and makes it again, which gives it another stamp, its own subject and students.
    // The new rows are written before the old ones go, so that they do not get the old row ids, as they would not in a
    // folder with later rows.
    void make_senior_two_again(const QString &stamp) {
        other.execute("INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('高二', ?)", {stamp});
        other.execute("DELETE FROM new_bbdx WHERE n_dxm = '高二' AND n_date <> ?", {stamp});
        other.execute("DELETE FROM xkm_km WHERE x_dxm = '高二'");
        other.execute("DELETE FROM allnewinfo WHERE 对象名 = '高二'");
        other.execute("INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('高二', '数学', ?)", {stamp});
        // The keys 90 and 91 are far from those of the fixture's students. store() also commits
        // the statements above, so the other copy's work becomes visible as a whole.
        store("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '高二', 9), (91, '高二', 8)");
    }
    // Batches come in the order of their stamps. The students have no stated order; the expected
    // texts have them by batch name, so 旧 stands before 高一 whatever its key.
    std::string names() {
        return stored("SELECT n_dxm FROM new_bbdx ORDER BY n_date") + " / " +
               stored("SELECT x_dxm, x_kmnew FROM xkm_km") + " / " + stored("SELECT 对象名 FROM allnewinfo");
    }
    // dxm, the highlighted row and the ticks.
    std::string selection() {
        // Gives a row number only if exactly one row is highlighted, otherwise a dash. At the
        // start this reads "高二 0 ☐; ☐; ☑", the ticks being those of 语文, 数学 and 英语.
        const auto lit = batches.highlighted("dw_1");
        return vorq.dxm.toStdString() + (lit.size() == 1 ? " " + std::to_string(lit[0]) + " " : " - ") +
               batches.rows("dw_3", {"k_id"});
    }

    const Driver batches{"w_newbbdx"}, roster{"w_drdc"};
    const std::string at_start = "高一; 高二 / 高一|语文; 高一|数学; 高二|英语 / 高一; 高一; 高二";
};

TEST_F(Register, SelectsTheNewestAndFollowsClicksAndKeys) {
    EXPECT_EQ(selection(), "高二 0 ☐; ☐; ☑");
    batches.click_cell("dw_1", 1);
    EXPECT_EQ(selection(), "高一 1 ☑; ☑; ☐");
    batches.press(Qt::Key_Up);
    EXPECT_EQ(selection(), "高二 0 ☐; ☐; ☑");
}

// The apostrophe in the name has to survive each statement that uses it. An unsaved batch cannot
// be handed over, and when its subjects are refused the batch itself is not stored either. After
// the successful save no batch is selected, so the second cb_5 asks for one.
TEST_F(Register, ANewBatchIsSavedWithItsTicksAndHandedOver) {
    add("初一's");
    EXPECT_EQ(selection(), "初一's 0 ☐; ☐; ☐");
    for (const int row : {2, 0}) batches.click_cell("dw_3", row);
    batches.click("cb_5");
    refuse("INSERT ON xkm_km");
    batches.click("cb_4");
    EXPECT_EQ(names(), at_start);
    allow_writes();
    batches.click("cb_4");
    batches.click("cb_5");
    EXPECT_EQ(said(), "对象已经被修改,请点击‘保存’后在执行编班！ / 存盘失败！ / 存盘成功！ / 请选择对象名");
    // The join keeps only subjects with the same stamp as their batch, and the count of 2 shows
    // that both ticks were stored with it. The blank at the end of the pattern belongs to the
    // stamp.
    EXPECT_THAT(stored("SELECT n_date FROM new_bbdx JOIN xkm_km ON x_dxm = n_dxm AND x_date = n_date WHERE n_dxm LIKE "
                       "'初%' GROUP BY 1 HAVING count(*) = 2"),
                testing::MatchesRegex("[0-9]{4}(-[0-9]{2}){5} "));

    batches.click_cell("dw_1", 0);
    batches.click_cell("dw_3", 1); // not saved, so not handed over
    // The window has to go by its own selected row and not by this shared name, which other
    // windows set too.
    vorq.dxm = "set by another window";
    batches.click("cb_5");
    EXPECT_EQ(said(), "是否对初一's对象执行编班？");
    // The subjects come in catalogue order, although 英语 was ticked first. Each has a comma before
    // it, so that the text can be put behind other columns.
    EXPECT_EQ(vorq.btsql.toStdString(), R"(,"语文","英语")");
    EXPECT_FALSE(batches.is_open());
    EXPECT_EQ(roster.text("st_3"), "对象名：初一's");

    // With the new batch on top, 高一 is now row 2. The roster is still open from the first handover
    // and has to change to the other batch.
    batches.open().click_cell("dw_1", 2);
    batches.click("cb_5");
    EXPECT_EQ(roster.text("st_3"), "对象名：高一");
}

TEST_F(Register, RefusedNamesLeaveOneBatchSelected) {
    batches.click("cb_1");
    batches.click("cb_7");
    EXPECT_EQ(said(), "请输入新建对象名！");
    batches.click("cb_11");
    batches.click("cb_1");
    EXPECT_EQ(batches.text("sle_1"), "请输入新的对象名");
    batches.press(Qt::Key_Tab); // goes on from the button, although that is disabled now
    EXPECT_EQ(batches.text("sle_1"), "");
    // One character more than the 25 allowed. The refusal puts the name of the selected batch back
    // into the field.
    batches.type("sle_1", QString(26, u'长'));
    batches.click("cb_7");
    EXPECT_EQ(said(), "对象名只能在25个汉字以内！");
    EXPECT_EQ(batches.text("sle_1"), "高二");
    batches.type("sle_1", "abandoned");
    batches.click("cb_11");
    EXPECT_EQ(selection(), "高二 0 ☐; ☐; ☑");

    add("高一");
    EXPECT_EQ(said(), "对象名重复，不能添加！");
    // Adding a name that is already listed selects the batch that has it, here row 1, in place of
    // 高二.
    EXPECT_EQ(selection(), "高一 1 ☑; ☑; ☐");
    batches.click("cb_3");
    rename("高二");
    EXPECT_EQ(said(), "是否确认更改'高一' / 对象名重复，不能更改，请重新输入更改对象！");
    EXPECT_EQ(selection(), "高一 1 ☑; ☑; ☐");
}

// 旧 has subjects and a student but no row in new_bbdx, and 新 was stored after the window had read
// its list. Neither is shown, so a check of the list alone would let both names through.
TEST_F(Register, ANameIsTakenByBatchesThatItDoesNotList) {
    store("INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('旧', '语文', '1')"); // a batch of the older window
    store("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '旧', 9)");
    store("INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('新', '2')"); // by a second copy of the program
    const std::string before = names();
    for (const char *name : {"旧", "新"}) {
        add(name);
        batches.click("cb_3");
        rename(name);
        batches.click("cb_11");
    }
    EXPECT_EQ(said(), "对象名重复，不能添加！ / 是否确认更改'高二' / 对象名重复，不能更改，请重新输入更改对象！ / "
                      "对象名重复，不能添加！ / 是否确认更改'高二' / 对象名重复，不能更改，请重新输入更改对象！");
    EXPECT_EQ(names(), before);
    EXPECT_EQ(selection(), "高二 0 ☐; ☐; ☑");
}

// A rename would mix the students of 高二 with those already under 旧, and they could not be told
// apart afterwards. A new batch has no students yet, so it may take them over.
TEST_F(Register, StudentsOfNoBatchAreTakenOverByANewBatchButNotByARename) {
    store("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '旧', 9)"); // as from an older data folder
    const std::string before = names();
    batches.click("cb_3");
    rename("旧");
    batches.click("cb_11");
    EXPECT_EQ(said(), "是否确认更改'高二' / 对象名重复，不能更改，请重新输入更改对象！");
    EXPECT_EQ(names(), before);

    add("旧");
    batches.click_cell("dw_3", 0);
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！");
    EXPECT_EQ(names(), "高一; 高二; 旧 / 高一|语文; 高一|数学; 高二|英语; 旧|语文 / 旧; 高一; 高一; 高二");
}

// A new batch that has taken over the students of its name would carry them to the students of the other.
TEST_F(Register, ANewBatchIsNotRenamedOntoStudentsOfNoBatch) {
    // In the first round the student of 老 is there before the rename and the window refuses it
    // with the message itself. In the second it arrives during the save, so the same text becomes
    // the reason of a failed save. Both times the students 90 and 91 keep their names, and neither
    // 旧 nor 老 becomes a stored batch.
    for (const bool meanwhile : {false, true}) {
        store("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '旧', 9)");
        const QString students = "INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (91, '老', 9)";
        if (!meanwhile) store(students);
        add("旧");
        batches.click("cb_3");
        if (meanwhile) store_during_next_save(students);
        rename("老");
        const std::string refusal = "对象名重复，不能更改，请重新输入更改对象！";
        EXPECT_EQ(said(), "是否确认更改'旧' / " + (meanwhile ? "存盘失败！" : refusal));
        EXPECT_EQ(boxes.back().reason, meanwhile ? refusal : "");
        EXPECT_EQ(stored("SELECT n_dxm FROM new_bbdx ORDER BY n_date") + " / " +
                      stored("SELECT 对象名 FROM allnewinfo WHERE 主键 > 89 ORDER BY 主键"),
                  "高一; 高二 / 旧; 老");
        store("DELETE FROM allnewinfo WHERE 主键 > 89");
        store("DELETE FROM new_bbdx WHERE n_dxm IN ('旧', '老')");
        batches.close();
        batches.open();
    }
}

// As if a second copy of the program took the name while this one saved.
TEST_F(Register, ANameTakenMeanwhileIsRefusedInsideTheSave) {
    struct Case {
        QString other_copy;
        bool is_rename;
        std::string reason;
    };
    // A new name is taken by a batch row or by subjects alone. For a rename, students alone are
    // enough as well, since they would be mixed with those of the renamed batch.
    const Case cases[] = {
        {"INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('八年级', '9')", false, "对象名重复，不能添加！"},
        {"INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('八年级', '语文', '9')", false, "对象名重复，不能添加！"},
        {"INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('八年级', '9')", true,
         "对象名重复，不能更改，请重新输入更改对象！"},
        {"INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '八年级', 9)", true,
         "对象名重复，不能更改，请重新输入更改对象！"},
    };
    for (const auto &[other_copy, is_rename, reason] : cases) {
        if (is_rename) {
            batches.click("cb_3");
            // Prepared just before the command that writes: for a rename that is cb_8, for a new
            // batch cb_4. Any earlier save would use it up.
            store_during_next_save(other_copy);
            rename("八年级");
        } else {
            add("八年级");
            batches.click_cell("dw_3", 0);
            store_during_next_save(other_copy);
            batches.click("cb_4");
        }
        EXPECT_THAT(said(), testing::EndsWith("存盘失败！")) << other_copy.toStdString();
        EXPECT_EQ(boxes.back().reason, reason) << other_copy.toStdString();
        store("DELETE FROM new_bbdx WHERE n_dxm = '八年级'");
        store("DELETE FROM xkm_km WHERE x_dxm = '八年级'");
        store("DELETE FROM allnewinfo WHERE 对象名 = '八年级'");
        EXPECT_EQ(names(), at_start) << other_copy.toStdString();
        batches.close();
        batches.open();
    }
}

TEST_F(Register, ARenameIsWholeAndTakesStudentsSavedSinceTheClick) {
    add_students(*this, {"学号"}, {{2}});
    // This character takes two units in UTF-16, so the name is 50 units long but has 25
    // characters. It is accepted only if the limit counts characters.
    const QString name = QString("𠮷").repeated(25);
    batches.click("cb_3");
    // The students are refused, so the batch and its subjects, written in the same save, have to
    // keep the old name too. The list in the window also goes back to it.
    refuse("UPDATE ON allnewinfo");
    rename(name);
    EXPECT_EQ(batches.rows("dw_1", {"n_dxm"}), "高二; 高一");
    EXPECT_EQ(names(), at_start + "; 高二");
    allow_writes();
    rename(name);
    EXPECT_EQ(said(), "是否确认更改'高二' / 存盘失败！ / 存盘成功！");
    EXPECT_EQ(names(), QString::fromStdString(at_start + "; 高二").replace("高二", name).toStdString());
    EXPECT_EQ(selection(), " - ☐; ☐; ☑");
}

// 高一 had 语文 and 数学, 80 + 9.5 = 89.5. With 数学 unticked and 英语 ticked it is 80 + 70 = 150, while the
// 9.5 stays stored. The total of 高二 is left as it was, because that batch was not saved.
TEST_F(Register, TotalsFollowTheSubjectsAndTheScoresStay) {
    store("UPDATE allnewinfo SET 语文 = 80, 数学 = 9.5, 英语 = 70, 总分 = 89.5");
    batches.click_cell("dw_1", 1);
    for (const int row : {1, 2}) batches.click_cell("dw_3", row);
    batches.click("cb_4");
    EXPECT_EQ(stored("SELECT 对象名, 语文, 数学, 英语, 总分 FROM allnewinfo"),
              "高一|80|9.5|70|150; 高一|80|9.5|70|150; 高二|80|9.5|70|89.5");
}

TEST_F(Register, TicksAreNotSavedForABatchThatAnotherCopyRenamesMeanwhile) {
    batches.click_cell("dw_3", 0);
    store("UPDATE xkm_km SET x_dxm = '丙' WHERE x_dxm = '高二'");
    store("UPDATE allnewinfo SET 对象名 = '丙' WHERE 对象名 = '高二'");
    // The subjects and students were moved to 丙 before, so the batch row is the last part of the
    // rename. Ticks saved under 高二 after it would belong to no batch.
    store_during_next_save("UPDATE new_bbdx SET n_dxm = '丙' WHERE n_dxm = '高二'");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_EQ(boxes.back().reason, "对象“高二”已被改名或删除。");
    EXPECT_EQ(names(), "高一; 丙 / 高一|语文; 高一|数学; 丙|英语 / 丙; 高一; 高一");
}

// 等待 takes row 0 and moves 高二 to row 1. The refused deletion leaves 高二 selected with its ticks,
// and the second try removes its subject and both its students. The batch 等待, never saved with
// cb_4, is stored afterwards and not lost.
TEST_F(Register, ADeletionTakesOnlyItsOwnBatchEvenAfterAFailure) {
    add("等待");
    batches.click_cell("dw_1", 1);
    add_students(*this, {"学号"}, {{2}});
    refuse("DELETE ON allnewinfo");
    batches.click("cb_2");
    EXPECT_EQ(selection(), "高二 1 ☐; ☐; ☑");
    allow_writes();
    said();
    batches.click("cb_2");
    EXPECT_EQ(said(), "删除对象'高二'时将会删除对应科目与学生信息,删除将无法恢复,是否删除？ / 删除成功！");
    EXPECT_EQ(names(), "高一; 等待 / 高一|语文; 高一|数学 / 高一; 高一");
    EXPECT_EQ(selection(), " - ☐; ☐; ☐");

    batches.click_cell("dw_1", 0);
    batches.click("cb_2");
    EXPECT_EQ(said(), "删除成功！") << "an empty batch goes without a question";
}

// When cb_2 is pressed 空 has neither subjects nor students, so no question is asked. The student
// that arrives during the deletion makes it fail, as the user has not agreed to lose anything; the
// next press asks first.
TEST_F(Register, StudentsStoredMeanwhileAreNotDeletedWithoutTheQuestion) {
    store("INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('空', '9')");
    batches.close();
    batches.open();
    store_during_next_save("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '空', 9)");
    batches.click("cb_2");
    EXPECT_EQ(said(), "删除失败！");
    EXPECT_EQ(boxes.back().reason, "对象'空'刚刚有了科目或学生，请重新删除。");
    EXPECT_EQ(names(), "高一; 高二; 空 / 高一|语文; 高一|数学; 高二|英语 / 空; 高一; 高一; 高二");
    batches.click("cb_2");
    EXPECT_EQ(said(), "删除对象'空'时将会删除对应科目与学生信息,删除将无法恢复,是否删除？ / 删除成功！");
    EXPECT_EQ(names(), at_start);
}

TEST_F(Register, MoreThanFiftySubjectsAreNotHandedOver) {
    // Together with 英语 this makes 51 subjects, one more than the limit.
    for (int i = 0; i < 50; ++i) other.execute("INSERT INTO xkm_km (x_dxm, x_kmnew) VALUES ('高二', ?)", {i});
    other.commit();
    batches.click("cb_5");
    EXPECT_THAT(said(), HasSubstr("最多只能选择50个科目"));
    EXPECT_FALSE(roster.is_open());
}

// The window shows 高二 as it was; the 高二 that another copy has made since is another batch.
TEST_F(Register, ANamesakeMadeMeanwhileIsNeitherDeletedNorRenamed) {
    const std::pair<const char *, std::string> commands[] = {
        {"cb_2", "删除对象'高二'时将会删除对应科目与学生信息,删除将无法恢复,是否删除？ / 删除失败！"},
        {"cb_3", "是否确认更改'高二' / 存盘失败！"},
    };
    for (const auto &[command, told] : commands) {
        // The name of the command serves as the stamp, so each round makes a 高二 that differs from
        // the one the window has just read.
        make_senior_two_again(command);
        const std::string namesake = names();
        batches.click(QString::fromStdString(command));
        if (command == std::string("cb_3")) rename("高三");
        EXPECT_EQ(said(), told) << command;
        EXPECT_EQ(boxes.back().reason, "对象“高二”已被改名或删除。") << command;
        EXPECT_EQ(names(), namesake) << command;
        batches.close();
        batches.open(); // shows the namesake now
    }
}

// Nor is it shown or handed over in the place of the 高二 that the list shows.
TEST_F(Register, ANamesakeMadeMeanwhileIsNeitherShownNorHandedOver) {
    make_senior_two_again("9");
    const std::string gone = "对象“高二”已被改名或删除。", shown = selection();
    batches.click("cb_5");
    EXPECT_EQ(said(), "是否对高二对象执行编班？ / " + gone);
    EXPECT_FALSE(roster.is_open());
    batches.click_cell("dw_1", 0);
    // A click on the row of the vanished batch is refused and the selection stays where it was:
    // first on 高二 as shown before, then on 高一 with its own ticks, which can still be handed over.
    EXPECT_EQ(said(), gone);
    EXPECT_EQ(selection(), shown);

    batches.click_cell("dw_1", 1);
    batches.click_cell("dw_1", 0);
    EXPECT_EQ(said(), gone);
    EXPECT_EQ(selection(), "高一 1 ☑; ☑; ☐");
    batches.click("cb_5");
    EXPECT_EQ(roster.text("st_3"), "对象名：高一");
}

// A batch added here and not saved yet has nothing stored of its own under a name that another copy has saved since.
TEST_F(Register, ANewBatchLeavesAlonePartsOfANamesakeSavedMeanwhile) {
    // The two batches share a name but not a stamp, and the subject and the student belong to the
    // stored one. Renaming the unsaved batch stores 丁 and leaves them with 丙; deleting it changes
    // nothing in the database.
    for (const bool is_rename : {false, true}) {
        add("丙");
        store("INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('丙', '9')");
        store("INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('丙', '数学', '9')");
        store("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '丙', 9)");
        const std::string namesake = names();
        if (is_rename) {
            batches.click("cb_3");
            rename("丁");
        } else
            batches.click("cb_2");
        EXPECT_EQ(said(), is_rename ? "是否确认更改'丙' / 存盘成功！" : "删除成功！");
        EXPECT_EQ(names(), is_rename
                               ? "高一; 高二; 丁; 丙 / 高一|语文; 高一|数学; 高二|英语; 丙|数学 / 丙; 高一; 高一; 高二"
                               : namesake);
        store("DELETE FROM new_bbdx WHERE n_dxm IN ('丙', '丁')");
        store("DELETE FROM xkm_km WHERE x_dxm = '丙'");
        store("DELETE FROM allnewinfo WHERE 对象名 = '丙'");
        batches.close();
        batches.open();
    }
}

// Ticks take the place of all of a batch's subjects, so they are saved only as the user saw the subjects stored.
TEST_F(Register, TicksDoNotTakeAwaySubjectsThatAnotherCopyGaveTheBatch) {
    // Gives the subject its column, its catalogue entry and its row in 高二, with the stamp that the
    // batch already has, so that it counts as a subject of this very batch.
    const auto give_physics = [this] {
        other.add_column("allnewinfo", "物理", {ColumnType::number});
        store("INSERT INTO kcinfo (k_id, k_mc) VALUES (4, '物理')");
        store("INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) SELECT '高二', '物理', n_date FROM new_bbdx WHERE n_dxm = "
              "'高二'");
    };
    const std::string refusal = "对象“高二”的科目已被修改，请重新打开编班界面。";
    give_physics(); // to the catalogue too, which the window read before
    // The catalogue in the window has no row for 物理, so its ticks cannot show the subject, and
    // saving them would remove it unseen. Opened again, the window shows it, and the same save
    // goes through.
    batches.click_cell("dw_1", 0);
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_EQ(boxes.back().reason, refusal);
    batches.close();
    batches.open().click_cell("dw_1", 0);
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！");
    EXPECT_THAT(names(), HasSubstr("高二|英语; 高二|物理 /"));

    batches.click_cell("dw_1", 0);
    batches.click_cell("dw_3", 2); // unticks 英语
    // The subjects change between the click and the writing this time. The refused save also
    // leaves 英语 stored, although its tick is gone.
    store_during_next_save("INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) SELECT '高二', '语文', n_date FROM new_bbdx "
                           "WHERE n_dxm = '高二'");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_EQ(boxes.back().reason, refusal);
    EXPECT_THAT(names(), HasSubstr("高二|英语; 高二|物理; 高二|语文 /"));
}

// A subject deleted from the catalogue has no tick, and leaves its batches at their next save, as its deletion warned.
TEST_F(Register, ASubjectNoLongerInTheCatalogueLeavesTheBatch) {
    store("DELETE FROM kcinfo WHERE k_mc = '数学'");
    batches.close();
    batches.open().click_cell("dw_1", 1);
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！");
    // A save deletes the subjects of the batch and writes the ticked ones anew, so 高一 now comes
    // after 高二. The student rows are unchanged.
    EXPECT_EQ(names(), "高一; 高二 / 高二|英语; 高一|语文 / 高一; 高一; 高二");
}

} // namespace
