/*
 * Drives the window w_xkm through its controls and checks its messages and the rows it leaves in
 * xkm_km and allnewinfo. A test edits the batches in dw_2 and their subjects in dw_3, saves with
 * cb_4 and compares names() with what should be stored. Writes made before or during a save play a
 * second copy of the program. said() gives the messages since its last call, so the order of the
 * checks matters.
 */
#include "support/window_test.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class SubjectBatches : public WindowTest {
protected:
    // The window lists 乙 on row 0 and 甲 on row 1 of dw_2, the later batch first; dw_3 has 语文 on
    // row 0 and 数学 on row 1. The row numbers in the tests rest on this.
    SubjectBatches() {
        add_batch(*this, {"甲", {"语文"}});
        add_students(*this, {"学号"}, {{1}});
        add_batch(*this, {"乙", {"数学"}});
        add_students(*this, {"学号"}, {{2}});
        // With the register empty, 甲 and 乙 are known by their subject rows and students alone, so
        // a batch whose last subject is unticked has no row left in xkm_km.
        store("DELETE FROM new_bbdx");
        batches.open();
    }

    // As another copy that deletes 甲 and makes it again in the register, which gives it another stamp, and students.
    void make_first_again() {
        // The old students go before the new ones come, so keys 90 and 91 are free again when a
        // test calls this twice.
        for (const char *sql : {"DELETE FROM xkm_km WHERE x_dxm = '甲'", "DELETE FROM allnewinfo WHERE 对象名 = '甲'",
                                "INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('甲', '9')",
                                "INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('甲', '数学', '9')"})
            other.execute(sql);
        store("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '甲', 9), (91, '甲', 8)");
    }
    // Sorts by subject and then by batch, so a row without a subject leads and 数学 comes before 语文,
    // as in "丙|; 乙|数学; 甲|语文".
    std::string names() {
        return stored("SELECT x_dxm, x_kmnew FROM xkm_km ORDER BY 2, 1") + " / " +
               stored("SELECT 学号, 对象名 FROM allnewinfo");
    }

    const Driver batches{"w_xkm"}, roster{"w_drdc"};
};

TEST_F(SubjectBatches, ANewBatchIsNamedTickedSavedAndHandedOver) {
    batches.click("cb_2");
    batches.click("cb_4");
    batches.type_cell("dw_2", 0, "x_dxm", "丙");
    batches.click_cell("dw_3", 1);
    batches.click("cb_6");
    batches.click("cb_2"); // offers to save first
    EXPECT_EQ(said(), "存在重复对象或对象空不能保存，请校正！ / 对象已经被修改,请保存后在执行编班！ / "
                      "对象已经被修改,是否存盘后再新建？ / 存盘成功！");
    // A new batch gets a row without a subject beside the one for its tick. Both rows of 丙 carry
    // one stamp, hence three stamps for three batches.
    EXPECT_EQ(names(), "丙|; 丙|数学; 乙|数学; 甲|语文 / 1|甲; 2|乙");
    EXPECT_EQ(stored("SELECT count(DISTINCT x_date) FROM xkm_km"), "3");

    batches.click("cb_6");
    roster.click("cb_5");
    EXPECT_EQ(said(), "是否对丙对象执行编班？ / 存盘成功！");
    EXPECT_THAT(roster.headings("dw_1"), testing::EndsWith("总分|数学"));
}

TEST_F(SubjectBatches, StudentsAndSubjectsFollowEveryRename) {
    batches.start_typing("dw_2", 0, "x_dxm", "丁");
    batches.click("cb_4");
    // The two batches swap names in one save. Renamed one after the other, student 2 would join 1
    // under 甲, and both would then move on to 丁.
    batches.type_cell("dw_2", 0, "x_dxm", "甲");
    batches.start_typing("dw_2", 1, "x_dxm", "丁");
    refuse("INSERT ON xkm_km");
    batches.click("cb_4");
    // Commits whatever the refused save might have left open, so a write that was not rolled back
    // would show in names().
    sqlca.commit();
    EXPECT_EQ(names(), "丁|数学; 甲|语文 / 1|甲; 2|丁");
    allow_writes();
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！ / 存盘失败！ / 存盘成功！");
    EXPECT_EQ(names(), "甲|数学; 丁|语文 / 1|丁; 2|甲");
}

TEST_F(SubjectBatches, StudentsOfNoBatchAreTakenOverByANewBatchButNotByARename) {
    store("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '旧', 9)"); // as from an older data folder
    // Student 9 bears the name 旧 without a batch. Renaming 乙 to it would mix student 2 with that
    // one, so the name counts as taken.
    batches.type_cell("dw_2", 0, "x_dxm", "旧");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存在重复对象或对象空不能保存，请校正！");
    EXPECT_EQ(names(), "乙|数学; 甲|语文 / 1|甲; 2|乙; 9|旧");

    answers = {false};
    batches.click("cb_2");
    // For a new batch the same name is free, and student 9 belongs to it from then on. 乙 keeps its
    // name, as the earlier edit was given up.
    batches.type_cell("dw_2", 0, "x_dxm", "旧");
    batches.click_cell("dw_3", 0);
    batches.click("cb_4");
    EXPECT_EQ(said(), "对象已经被修改,是否存盘后再新建？ / 存盘成功！");
    EXPECT_EQ(names(), "旧|; 乙|数学; 旧|语文; 甲|语文 / 1|甲; 2|乙; 9|旧");
}

// As if a second copy of the program took the name while this one saved.
TEST_F(SubjectBatches, ANameTakenMeanwhileIsRefusedInsideTheSave) {
    // The flag tells a rename of 乙 from a new batch. Students stored under 丙 are tried with a
    // rename only, since a new batch takes such students over.
    const std::pair<QString, bool> cases[] = {
        {"INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('丙', '语文', '9')", false},
        {"INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('丙', '9')", false},
        {"INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('丙', '语文', '9')", true},
        {"INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '丙', 9)", true},
    };
    for (const auto &[other_copy, is_rename] : cases) {
        if (!is_rename) batches.click("cb_2");
        batches.type_cell("dw_2", 0, "x_dxm", "丙");
        batches.click_cell("dw_3", 1);
        // 丙 is still free when cb_4 is clicked, so the refusal has to come from within the save.
        store_during_next_save(other_copy);
        batches.click("cb_4");
        EXPECT_EQ(said(), "存盘失败！") << other_copy.toStdString();
        EXPECT_EQ(boxes.back().reason, "存在重复对象或对象空不能保存，请校正！");
        store("DELETE FROM new_bbdx");
        store("DELETE FROM xkm_km WHERE x_dxm = '丙'");
        store("DELETE FROM allnewinfo WHERE 对象名 = '丙'");
        EXPECT_EQ(names(), "乙|数学; 甲|语文 / 1|甲; 2|乙") << other_copy.toStdString();
        batches.close();
        batches.open();
    }
}

TEST_F(SubjectBatches, TicksAreNotSavedForABatchThatAnotherCopyRenamesMeanwhile) {
    batches.click_cell("dw_2", 0);
    batches.click_cell("dw_3", 0);
    // The other copy's rename comes in two parts, the students now and the subject row during the
    // save. Stored under the old name, the tick would bring 乙 back.
    store("UPDATE allnewinfo SET 对象名 = '丁' WHERE 对象名 = '乙'");
    store_during_next_save("UPDATE xkm_km SET x_dxm = '丁' WHERE x_dxm = '乙'");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_EQ(boxes.back().reason, "对象“乙”已被改名或删除。");
    EXPECT_EQ(names(), "丁|数学; 甲|语文 / 1|甲; 2|丁");
}

TEST_F(SubjectBatches, ABatchWithoutSubjectsStaysSelectedForItsNextTicks) {
    store("UPDATE allnewinfo SET 语文 = 80, 数学 = 70, 总分 = 80 WHERE 学号 = 1");
    const auto student = [this] { return stored("SELECT 语文, 数学, 总分 FROM allnewinfo WHERE 学号 = 1"); };
    batches.click_cell("dw_2", 1);
    // Unticks the only subject of 甲. The scores 80 and 70 stay, but the total drops to 0, because
    // it adds up the batch's subjects alone.
    batches.click_cell("dw_3", 0);
    batches.click("cb_4");
    EXPECT_EQ(names(), "乙|数学 / 1|甲; 2|乙");
    EXPECT_EQ(student(), "80|70|0");

    batches.click("cb_2");
    QKeyEvent name(QEvent::KeyPress, 0, Qt::NoModifier, "甲"); // into the new row, which is not clicked and chosen
    QApplication::sendEvent(batches.window().focusWidget(), &name);
    batches.press(Qt::Key_Return);
    batches.press(Qt::Key_Up); // back to the new row, for "删除对象"
    // The tick goes to 甲, which is still selected, and not to the new row, which is merely
    // current.
    batches.click_cell("dw_3", 1);
    batches.click("cb_4");
    batches.click("cb_9");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！ / 存在重复对象或对象空不能保存，请校正！ / 存盘成功！");
    EXPECT_EQ(names(), "乙|数学; 甲|数学 / 1|甲; 2|乙");
    EXPECT_EQ(stored("SELECT count(DISTINCT x_date) FROM xkm_km"), "2");
    EXPECT_EQ(student(), "80|70|70");
}

TEST_F(SubjectBatches, ABatchOffTheListKeepsItsNameWhicheverRowIsCurrent) {
    batches.click_cell("dw_2", 1);
    batches.click_cell("dw_3", 0);
    batches.click("cb_4");
    batches.click_cell("dw_2", 0);
    batches.click("cb_2");
    // Nothing is left of 甲 in xkm_km; only student 1 bears the name. Students alone would not keep
    // a new batch from it, as 旧 shows, yet 甲 is refused.
    batches.type_cell("dw_2", 0, "x_dxm", "甲");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！ / 存在重复对象或对象空不能保存，请校正！");
    EXPECT_EQ(names(), "乙|数学 / 1|甲; 2|乙");
    store("INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('丙', '9')"); // a batch of the register without subjects
    batches.type_cell("dw_2", 0, "x_dxm", "丙");
    batches.click("cb_4");
    batches.type_cell("dw_2", 0, "x_dxm", "丁");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存在重复对象或对象空不能保存，请校正！ / 存盘成功！");
    EXPECT_EQ(names(), "丁|; 乙|数学 / 1|甲; 2|乙");
}

TEST_F(SubjectBatches, ANewRowDeletedBeforeItWasSavedGetsNoTicks) {
    batches.click("cb_2");
    // Clicking selects the new row, so the tick belongs to it. Once that row is deleted, 乙 is on
    // row 0 again and must not inherit 语文.
    batches.click_cell("dw_2", 0);
    batches.click_cell("dw_3", 0);
    batches.click("cb_9");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！");
    EXPECT_EQ(names(), "乙|数学; 甲|语文 / 1|甲; 2|乙");
}

TEST_F(SubjectBatches, OnlyTheDeletedBatchLosesItsStudents) {
    batches.click_cell("dw_2", 1);
    batches.click("cb_4"); // the cursor is now on the first row, the selection still on the second
    // Deleting goes by the cursor and not by the selection: 乙 and student 2 go, 甲 stays.
    batches.click("cb_9");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！ / 对象已经有数据，是否删除？ / 存盘成功！");
    EXPECT_EQ(names(), "甲|语文 / 1|甲");
}

TEST_F(SubjectBatches, StudentsStoredMeanwhileAreNotDeletedWithoutTheQuestion) {
    // Without students 乙 is deleted without a question. Nobody was asked about the student who
    // turns up during the save, so the save is refused.
    store("DELETE FROM allnewinfo WHERE 对象名 = '乙'");
    batches.click_cell("dw_2", 0);
    batches.click("cb_9");
    store_during_next_save("INSERT INTO allnewinfo (主键, 对象名, 学号) VALUES (90, '乙', 9)");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_EQ(boxes.back().reason, "对象'乙'刚刚有了科目或学生，请重新删除。");
    EXPECT_EQ(names(), "乙|数学; 甲|语文 / 1|甲; 9|乙");
    batches.close();
    batches.open().click_cell("dw_2", 0);
    batches.click("cb_9");
    batches.click("cb_4");
    EXPECT_EQ(said(), "对象已经有数据，是否删除？ / 存盘成功！");
    EXPECT_EQ(names(), "甲|语文 / 1|甲");
}

TEST_F(SubjectBatches, TheWorkersFindBatchesAndChangeSubjectRows) {
    batches.control<QLineEdit>("sle_2").setText("甲");
    batches.fire("cb_8");
    // Row 0 holds 甲 after the search. Were it still 乙, typing 乙 there would repeat no name.
    batches.type_cell("dw_2", 0, "x_dxm", "乙");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存在重复对象或对象空不能保存，请校正！");

    batches.fire("cb_7");
    answers = {false};
    batches.click_cell("dw_2", 0);
    EXPECT_THAT(said(), testing::EndsWith("故相应的对象也将删除，是否删除？ / 对象的科目已经被修改,是否存盘？"));
    EXPECT_EQ(batches.rows("dw_2", {"x_dxm"}), "乙; 甲");
    EXPECT_EQ(batches.rows("dw_3"), "☑|语文; ☐|数学");
}

// The list shows 甲 as it was; the 甲 that another copy has made since is another batch.
TEST_F(SubjectBatches, ANamesakeMadeMeanwhileIsNeitherDeletedNorRenamed) {
    for (const bool is_rename : {false, true}) {
        batches.click_cell("dw_2", 1);
        if (is_rename)
            batches.type_cell("dw_2", 1, "x_dxm", "丙");
        else
            batches.click("cb_9");
        // The edit was made on the 甲 of the list, and the name still matches. The stamp '9' is
        // what shows the save that this is another batch.
        make_first_again();
        const std::string namesake = names();
        batches.click("cb_4");
        EXPECT_THAT(said(), testing::EndsWith("存盘失败！"));
        EXPECT_EQ(boxes.back().reason, "对象“甲”已被改名或删除。");
        EXPECT_EQ(names(), namesake);
        store("DELETE FROM new_bbdx");
        store("UPDATE xkm_km SET x_date = '2020-01-01-00-00-10 ' WHERE x_dxm = '甲'"); // its own again
        batches.close();
        batches.open();
    }
}

// Nor is it shown or handed over in the place of the 甲 that the list shows, even when it is made during the question.
TEST_F(SubjectBatches, ANamesakeMadeMeanwhileIsNeitherShownNorHandedOver) {
    const std::string gone = "对象“甲”已被改名或删除。";
    batches.click_cell("dw_2", 1);
    bool made = false;
    while_shown = [&] {
        // The click on cb_6 shows two boxes, and the flag keeps the second from making 甲 once
        // more.
        if (!std::exchange(made, true)) make_first_again();
    };
    batches.click("cb_6");
    EXPECT_EQ(said(), "是否对甲对象执行编班？ / " + gone);
    EXPECT_FALSE(roster.is_open());
    while_shown = {};
    batches.click_cell("dw_2", 0);
    batches.click_cell("dw_2", 1);
    EXPECT_EQ(said(), gone);
    EXPECT_EQ(batches.highlighted("dw_2"), std::vector{0});
    EXPECT_EQ(batches.rows("dw_3"), "☐|语文; ☑|数学"); // 乙's
}

TEST_F(SubjectBatches, ABatchOffTheListGetsNoTicksOnceAnotherCopyHasTakenItsName) {
    batches.click_cell("dw_2", 1);
    batches.click_cell("dw_3", 0); // unticks 语文, the last subject of 甲
    batches.click("cb_4");
    store("INSERT INTO new_bbdx (n_dxm, n_date) VALUES ('甲', '9')");
    store("INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) VALUES ('甲', '数学', '9')");
    batches.click_cell("dw_3", 0);
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘成功！ / 存盘失败！");
    EXPECT_EQ(boxes.back().reason, "对象“甲”已被改名或删除。");
    EXPECT_EQ(stored("SELECT x_dxm, x_kmnew, x_date FROM xkm_km WHERE x_dxm = '甲'"), "甲|数学|9");
}

TEST_F(SubjectBatches, TicksDoNotTakeAwaySubjectsThatAnotherCopyGaveTheBatch) {
    batches.click_cell("dw_2", 0);
    // The added row copies x_date from 乙, so the stamp still matches and the difference lies in
    // the subjects alone. Writing back the ticks of this window would drop 语文.
    store_during_next_save(
        "INSERT INTO xkm_km (x_dxm, x_kmnew, x_date) SELECT '乙', '语文', x_date FROM xkm_km WHERE x_dxm = '乙'");
    batches.click("cb_4");
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_EQ(boxes.back().reason, "对象“乙”的科目已被修改，请重新打开编班界面。");
    EXPECT_EQ(names(), "乙|数学; 乙|语文; 甲|语文 / 1|甲; 2|乙");
}

} // namespace
