/*
 * Runs a distribution from the roster window w_drdc and its dialog w_kephxz and checks the classes
 * that end up in allnewinfo. The student of 高二 keeps class 9 in the stored results, which shows
 * that a run leaves the other batch alone.
 */
#include "support/window_test.h"

namespace {

class Distribution : public WindowTest {
protected:
    Distribution() {
        add_batch(*this, {"高二", {"语文"}});
        add_students(*this, {"学号", "性别", "班级"}, {{1, "男", 9}});
        add_batch(*this, {"高一", {"语文", "数学"}});
        // Dealt, 1 and 4 share a class. The exchange pass then parts them, which evens out 语文.
        add_students(*this, {"学号", "性别", "班级", "总分", "语文", "数学"},
                     {{1, "男", 1, 150, 80, 70},
                      {2, "男", 2, 141, 70, 71},
                      {3, "男", 2, 140, 70, 70},
                      {4, "男", 1, 139, 80, 59}});
        roster.open();
    }

    // The dialog is opened only if it is not up yet, because a refused count leaves it open for
    // the next one.
    void distribute(const QString &classes) {
        if (!conditions.is_open()) roster.click("cb_9");
        conditions.type("sle_1", classes);
        conditions.click("cb_1");
    }
    std::string classes() { return stored("SELECT 班级 FROM allnewinfo"); }

    const Driver roster{"w_drdc"}, conditions{"w_kephxz"};
};

TEST_F(Distribution, TheFinalClassesAreOnDiskWhileTheNoticeIsUp) {
    std::string seen, status;
    while_shown = [&] { seen = classes(), status = roster.text("st_1"); };
    distribute("2");
    EXPECT_EQ(said(), "编班完成!");
    // The deal puts 1 and 4 into one class, with 语文 at 80 against 70. Exchanging 1 and 2 brings
    // both classes to 75. The draw decides which class is number 1, hence two possible results.
    EXPECT_THAT(seen, testing::AnyOf("9; 2; 1; 2; 1", "9; 1; 2; 1; 2"));
    EXPECT_EQ(status + roster.text("st_1"), "编班完成！");
    EXPECT_EQ(roster.rows("dw_1", {"班级"}), "1; 1; 2; 2");
    EXPECT_TRUE(roster.control("cb_9").isEnabled());
}

TEST_F(Distribution, ARefusedWriteChangesNothing) {
    // Refuses the row of student 2 alone, so others may be written before the save fails. The
    // commit would keep them if they were not rolled back.
    refuse("UPDATE ON allnewinfo", "old.学号 = 2");
    distribute("500");
    sqlca.commit();
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_EQ(classes(), "9; 1; 2; 2; 1");
    EXPECT_EQ(roster.text("st_1"), "");
    allow_writes();
    distribute("500");
    EXPECT_EQ(classes(), "9; 4; 3; 2; 1");
}

TEST_F(Distribution, AStudentWhoCannotBeDealtIsNotPassedOverInSilence) {
    add_students(*this, {"学号"}, {{5}});
    distribute("2");
    EXPECT_EQ(boxes.back().reason, "注意：有1人的性别不是男或女，没有参加这次分配。");
    EXPECT_THAT(classes(), testing::AnyOf("9; 2; 1; 2; 1; ", "9; 1; 2; 1; 2; "));
}

TEST_F(Distribution, TheDialogLocksTheRosterAndChecksTheCount) {
    roster.click("cb_9");
    EXPECT_EQ(conditions.text("st_1"), "此对象总人数共有4人");
    EXPECT_EQ(conditions.rows("dw_1"), "语文|参与; 数学|参与");
    // 65538 would pass as 2 if it were cut to 16 bits.
    for (const char *count : {"", "-1", "501", "65538"}) distribute(count);
    EXPECT_EQ(said(),
              "请输入编班数！ / 编班数只能在1到500之间！ / 编班数只能在1到500之间！ / 编班数只能在1到500之间！");
    EXPECT_FALSE(roster.control("cb_5").isEnabled());
    conditions.close();
    for (const char *count : {"0", "三"}) distribute(count);
    EXPECT_EQ(said(), "请设置编班条件！ / 请设置编班条件！");
    EXPECT_EQ(classes(), "9; 1; 2; 2; 1");

    roster.click("cb_9");
    roster.close();
    EXPECT_FALSE(conditions.is_open());
}

TEST_F(Distribution, OnlyASavedRosterIsDistributed) {
    roster.start_typing("dw_1", 0, "语文", "81");
    roster.click("cb_9");
    roster.click("cb_8");
    roster.click("cb_9");
    EXPECT_EQ(said(), "数据已经被修改,请保存后在编班！ / 数据窗口没有数据，请导入或填入!");
}

TEST_F(Distribution, TheWorkersLeaveTheirGridsAndVariables) {
    add_students(*this, {"学号", "性别", "班级", "总分", "语文", "数学"}, {{5, "女", 1, 1, 80, 81}});
    for (const char *worker : {"boy", "girl", "cb_27", "cb_28", "cb_19", "cb_20"}) roster.fire(worker);
    EXPECT_EQ(as_text(roster.grid("dw_2"), {"学号"}) + " / " + as_text(roster.grid("dw_4"), {"学号"}),
              "1; 2; 3; 4 / 5");
    // Class 1 now holds 1, 4 and 5, so 数学 is (70 + 59 + 81) / 3 = 70. 语文 has the widest spread, 80
    // - 70 = 10. In dw_8 girl 5 leads despite her total of 1, as gender sorts before total.
    EXPECT_EQ(as_text(roster.grid("dw_11"), {"班级", "女生人数", "语文", "数学"}), "1|1|80|70; 2|0|70|70.5");
    EXPECT_EQ(as_text({{vorq.bjs, vorq.zdcj, vorq.maxkm, vorq.maxbj, vorq.minbj}}), "2|10|语文|1|2");
    EXPECT_EQ(as_text(roster.grid("dw_8"), {"学号"}) + " / " + as_text(roster.grid("dw_9"), {"学号"}),
              "5; 1; 4 / 2; 3");
}

TEST_F(Distribution, TheBalancingLooksAtTheChosenSubjectsOnlyAndCommits) {
    const auto choose_only = [this](int subject) {
        roster.click("cb_9");
        // Unticks the other subject. The count 0 then takes over the choice without dealing any
        // classes.
        conditions.click_cell("dw_1", 1 - subject, "x_xh");
        conditions.press(Qt::Key_Space);
        distribute("0");
        said();
        vorq.bs = 2;
    };
    choose_only(1);
    EXPECT_THAT(vorq.phkm, ElementsAre(18));
    // With 数学 equal everywhere nothing is left to balance, though 语文 still differs by 10.
    store("UPDATE allnewinfo SET 数学 = 70");
    roster.fire("cb_25");
    EXPECT_EQ(said() + classes(), "9; 1; 2; 2; 1");

    choose_only(0);
    // The failed run must not use up its exchange: the next one still has to find that 1 and 2
    // change places.
    refuse("UPDATE ON allnewinfo");
    roster.fire("cb_26");
    allow_writes();
    roster.fire("cb_26");
    EXPECT_EQ(said(), "存盘失败！ / 编班完成!");
    EXPECT_EQ(classes(), "9; 2; 1; 2; 1");
    roster.fire("cb_24");
    EXPECT_EQ(as_text(roster.grid("dw_10"), {"学号"}), "1; 3");
}

} // namespace
