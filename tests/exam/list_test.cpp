/*
 * Drives the list of examinees in w_exam, together with the windows for batches, queries and
 * export, and checks what is stored for 期末. A test loads the batch, edits or imports rows or
 * arranges rooms and seats, and saves with cb_3. Several tests write to the tables behind the
 * list's back, as a second copy of the program would, to see that a save is checked against the
 * stored rows and not against the list alone. After every test the base class checks that 期中 is
 * unchanged, so no test may edit that batch.
 */
#include "exam_test.h"

namespace {

class ExamineeList : public ExamTest {
protected:
    ExamineeList() { load("期末"); }

    // Picking alone does not fill the list; cb_10 reads the batch. Some tests leave that click out
    // on purpose.
    void load(const QString &batch) {
        list.open().pick("dw_3", batch);
        list.click("cb_10");
    }
    void import(const std::vector<Record> &rows) {
        files = {list_file(rows)};
        list.click("cb_7");
    }
    // sle_1 takes the number of rooms, sle_2 the number of examinees in a room.
    void arrange(const QString &field, const QString &number) {
        list.click("cb_5");
        list.type(field, number);
        list.click("cb_9");
    }
};

TEST_F(ExamineeList, LeadsFromANewBatchToItsWorkbook) {
    list.click("cb_8");
    EXPECT_FALSE(list.control("cb_3").isEnabled());
    batches.click("cb_1");
    batches.start_typing("dw_1", 0, "exam_dxm", "月考");
    batches.click("cb_3");
    batches.click("cb_4");
    load("月考");
    import({{1, {}, "甲", "男", {}, {}, "长沙", "芙蓉", "一中", 3, 70},
            { 2,
              {},
              "乙",
              "女",
              {},
              {},
              {},
              {},
              {},
              4,
              90 }});
    list.click("cb_11");
    list.type("sle_4", "K");
    list.type("sle_6", "2");
    list.click("cb_12");
    // Neither the import nor the numbering has stored anything yet. K01 and K02, made from the
    // prefix K and a width of 2, reach the table with cb_3.
    EXPECT_EQ(stored("SELECT count(*) FROM exam WHERE 考试对象名 = '月考'"), "0");
    list.click("cb_3");
    list.click("cb_5");
    EXPECT_EQ(list.text("st_1"), "考试人数有2人  请设置考场数：");
    list.click("cbx_2");
    arrange("sle_2", "1");
    // One examinee to a room, by falling score: 乙 with 90 gets room 1 and 甲 with 70 room 2.
    EXPECT_EQ(list.rows("dw_1", {"姓名", "考场号", "座号", "成绩"}), "乙|1|1|90.00; 甲|2|1|70.00");
    EXPECT_EQ(stored("SELECT 考号 FROM exam WHERE 考试对象名 = '月考' ORDER BY 1"), "K01; K02");

    list.click("cb_16");
    query.click("cb_10");
    files = {path("安排.xls")};
    order.click("cb_1");
    EXPECT_EQ(said(), "存盘成功！ / 是否导入月考数据？ / 数据导入成功! / 存盘成功！ / 考试安排已经完成,是否存盘？ / "
                      "考场安排成功！ / 是否导入月考到excel？ / 文件导出完成!");
    EXPECT_THAT(ForeignReading(path("安排.xls")).rows("第2考场"),
                testing::EndsWith("|1|'甲'|'男'|2|1|'长沙'|'芙蓉'|'一中'|3|70"));
    EXPECT_EQ(places(), as_arranged);
}

TEST_F(ExamineeList, AQueryOnlyRaisesTheBoundsAndSortsFromTheNextOneOn) {
    EXPECT_EQ(list.rows("dw_1", {"考号"}), "K4; K3; K2; K10");
    // Both numbers are beyond a signed 16-bit value, and 甲 has to sort last by them.
    store("UPDATE exam SET 考场号 = 70000, 座号 = 40000 WHERE 考试对象名 = '期末' AND 姓名 = '甲'");
    load("期末");
    EXPECT_EQ(list.rows("dw_1", {"考号"}), "K3; K2; K10; K4");
    // 期中 goes no higher than room 2 and seat 2, yet the bounds stay: a query may raise them but
    // not lower them.
    load("期中");
    EXPECT_EQ(as_text({{vorq.ksdx, vorq.maxkch, vorq.maxzwh}}), "期中|70000|40000");
}

TEST_F(ExamineeList, ARefusedEditPutsBackOnlyItsCell) {
    import({{2, "K3", "戊"}, { 3, "K2", "己" }});
    said();
    // Row 4 is the imported 戊. 4 is 丁's student number, K4 is 甲's exam number, and seat 3 lies
    // above the highest one known, 2. A refusal puts the old value back and leaves the row open to
    // other edits.
    list.type_cell("dw_1", 4, "学号", "4");
    list.type_cell("dw_1", 4, "考号", "K4");
    list.type_cell("dw_1", 4, "座号", "3");
    EXPECT_EQ(said(), "学号重复，不能修改 / 考号重复，不能修改 / 您修改的座位号大于已有的座位号！");
    list.type_cell("dw_1", 4, "学号", "5");
    list.type_cell("dw_1", 4, "考号", "");
    list.type_cell("dw_1", 4, "座号", "2");
    list.type_cell("dw_1", 4, "考场号", "1");
    EXPECT_THAT(list.rows("dw_1", {"考号", "学号", "考场号", "座号"}), testing::EndsWith("; |5||2; K2|3||"));
    // 己 brought K2 along in the import and not by an edit. The save finds the clash with 丙 and
    // marks both rows, 2 and 5.
    list.click("cb_3");
    EXPECT_EQ(said(), "考号K2重复，你可以手动修改或者重新生成！");
    EXPECT_THAT(list.highlighted("dw_1"), ElementsAre(2, 5));
    EXPECT_EQ(places(), as_arranged);
}

TEST_F(ExamineeList, ASaveIsCheckedAgainstTheBatchAsItWouldBeStored) {
    store("UPDATE exam SET 学号 = 3 WHERE 考试对象名 = '期末' AND 姓名 = '乙'"); // an old clash with 丙
    list.close();
    list.open().pick("dw_3", "期末");
    import({{ 2, "K3", "戊" }}); // 乙's number, in a list that has not read 乙
    said();
    list.click("cb_3");
    list.click("cb_8");
    EXPECT_EQ(said(), "考号K3重复，你可以手动修改或者重新生成！ / 数据已经被修改,是否存盘后再新建 / "
                      "考号K3重复，你可以手动修改或者重新生成！");
    EXPECT_FALSE(batches.is_open());
    EXPECT_THAT(list.highlighted("dw_1"), ElementsAre(0));
    EXPECT_EQ(places(), as_arranged);
    list.type_cell("dw_1", 0, "考号", "K5");
    // 乙 and 丙 still share 3 in the table, but neither is in this list, so their clash does not
    // block the save.
    list.click("cb_3");

    load("期末");
    // 戊 has no room and sorts first, so rows 1 to 4 are 甲, 乙, 丙 and 丁. The numbers of 丁 become
    // free within the same save that deletes the row.
    list.click_cell("dw_1", 4);
    list.click("cb_2");
    list.type_cell("dw_1", 1, "考号", "K10"); // 丁's, who goes
    list.click("cb_3");                       // the old clash is on show now
    EXPECT_THAT(list.highlighted("dw_1"), ElementsAre(2, 3));
    list.type_cell("dw_1", 2, "学号", "4"); // 丁's too
    list.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！ / 学号3重复，你可以手动修改在保存！ / 存盘成功！");
    EXPECT_EQ(stored("SELECT 姓名, 考号, 学号 FROM exam WHERE 考试对象名 = '期末' ORDER BY rowid"),
              "甲|K10|430102000001; 乙|K3|4; 丙|K2|3; 戊|K5|2");
}

TEST_F(ExamineeList, ASaveIsCheckedAgainstWhatOthersHaveStoredSinceTheListWasRead) {
    // As another copy might: 丙 gets 9, and 甲 and 乙 swap their seats.
    store("UPDATE exam SET 学号 = 9 WHERE 考试对象名 = '期末' AND 姓名 = '丙'");
    store("UPDATE exam SET 座号 = 3 - 座号 WHERE 考试对象名 = '期末' AND 考场号 = 1");
    list.type_cell("dw_1", 0, "学号", "9"); // 甲
    list.click("cb_3");
    list.type_cell("dw_1", 0, "学号", "8");
    // In the table 乙 already has seat 1 and 甲 has 2. The seat of 甲 was not edited here, so the
    // stored 2 stays, and the two do not clash although the list shows seat 1 twice.
    list.type_cell("dw_1", 1, "座号", "1"); // 乙's seat, which the list shows as 甲's
    list.click("cb_3");
    EXPECT_EQ(said(), "学号9重复，你可以手动修改在保存！ / 存盘成功！");
    EXPECT_EQ(stored("SELECT 姓名, 学号, 座号 FROM exam WHERE 考试对象名 = '期末' ORDER BY rowid"),
              "甲|8|2; 乙|2|1; 丙|9|1; 丁|4|2");
}

// A second copy stores its rows while this one waits for the lock: the check that passed before is made again.
TEST_F(ExamineeList, ASaveIsCheckedAgainWhileItHoldsTheLock) {
    struct Case {
        const char *button;
        std::vector<std::tuple<int, QString, QString>> edits; // row, column, text
        // other_copy is stored during the save and undone afterwards, so the next case starts from
        // the same rows and the last check shows whether the refused save left any edits behind.
        QString other_copy, undone;
        std::string reason;
        std::vector<int> highlighted;
    };
    const Case cases[] = {
        {"cb_3",
         {{0, "考号", "K5"}},
         "UPDATE exam SET 考号 = 'K5' WHERE 考试对象名 = '期末' AND 姓名 = '乙'",
         "UPDATE exam SET 考号 = 'K3' WHERE 考试对象名 = '期末' AND 姓名 = '乙'",
         "考号K5重复，你可以手动修改或者重新生成！",
         {0, 1}},
        {"cb_3",
         {{0, "学号", "9"}},
         "UPDATE exam SET 学号 = 9 WHERE 考试对象名 = '期末' AND 姓名 = '丙'",
         "UPDATE exam SET 学号 = 3 WHERE 考试对象名 = '期末' AND 姓名 = '丙'",
         "学号9重复，你可以手动修改在保存！",
         {0, 2}},
        {"cb_8", // 甲 and 乙 change seats, and 丙 comes to 乙's new one
         {{0, "座号", "2"}, {1, "座号", "1"}},
         "UPDATE exam SET 考场号 = 1 WHERE 考试对象名 = '期末' AND 姓名 = '丙'",
         "UPDATE exam SET 考场号 = 2 WHERE 考试对象名 = '期末' AND 姓名 = '丙'",
         "第1考场的1座号相同不能保存，请修改在保存！",
         {1, 2}},
        {"cb_3",
         {{0, "姓名", "戊"}},
         "DELETE FROM exam_dxm WHERE exam_dxm = '期末'",
         "INSERT INTO exam_dxm VALUES ('期末', '2')",
         "考试对象“期末”不存在，不能保存！",
         {0}},
        {"cb_3", // deleted and made again
         {{0, "姓名", "戊"}},
         "UPDATE exam_dxm SET exam_date = '9' WHERE exam_dxm = '期末'",
         "UPDATE exam_dxm SET exam_date = '2' WHERE exam_dxm = '期末'",
         "考试对象“期末”已经不存在，请重新打开考场安排界面。",
         {}},
    };
    // In the case with cb_8, 乙 moves to room 1, seat 1, and the other copy brings 丙 there from
    // room 2, so rows 1 and 2 are marked. For a batch that was made again no row is marked.
    for (const auto &[button, edits, other_copy, undone, reason, highlighted] : cases) {
        load("期末");
        for (const auto &[row, column, text] : edits) list.type_cell("dw_1", row, column, text);
        store_during_next_save(other_copy);
        list.click(button);
        EXPECT_EQ(boxes.back().text + " " + boxes.back().reason, "存盘失败！ " + reason);
        EXPECT_FALSE(batches.is_open());
        EXPECT_EQ(list.highlighted("dw_1"), highlighted) << reason;
        store(undone);
        EXPECT_EQ(stored("SELECT 考号, 学号, 姓名, 考场号, 座号 FROM exam WHERE 考试对象名 = '期末' ORDER BY rowid"),
                  "K4|430102000001|甲|1|1; K3|2|乙|1|2; K2|3|丙|2|1; K10|4|丁|2|2");
    }
}

TEST_F(ExamineeList, CommandsWorkOnTheBatchThatTheListShows) {
    // The query window and the picker are both moved to 期中 while the list goes on showing 期末. The
    // new row, the import and the arrangement must still go to 期末.
    query.open().pick("dw_2", "期中");
    query.click("cb_1");
    list.pick("dw_3", "期中");
    list.click("cb_1");
    list.type_cell("dw_1", 4, "姓名", "戊");
    import({{ 5, "K5", "己" }});
    list.click("cb_3");
    list.click("cb_5");
    list.click("cbx_2");
    arrange("sle_1", "1");
    EXPECT_EQ(said(), "是否导入期末数据？ / 数据导入成功! / 存盘成功！ / 考试安排已经完成,是否存盘？ / 考场安排成功！");
    EXPECT_EQ(stored("SELECT group_concat(姓名, '') FROM exam WHERE 考试对象名 = '期末' AND 考场号 = 1"),
              "甲乙丙丁戊己");
    EXPECT_EQ(list.grid("dw_1").count(), 6);
}

TEST_F(ExamineeList, RowsAreStoredOnlyUnderABatchThatExists) {
    list.type_cell("dw_1", 0, "考试对象名", "期终");
    list.click("cb_3");
    EXPECT_EQ(said(), "考试对象“期终”不存在，不能保存！");
    EXPECT_THAT(list.highlighted("dw_1"), ElementsAre(0));
    load("期末");
    import({{ 9, "K9", "庚" }});
    // A second copy of the program renames the batch.
    store("UPDATE exam_dxm SET exam_dxm = '期终' WHERE exam_dxm = '期末'");
    store("UPDATE exam SET 考试对象名 = '期终' WHERE 考试对象名 = '期末'");
    // The list still bears the name that the rename took away. Saving under it would store rows of
    // a batch that is not in exam_dxm, which the last count looks for.
    list.click("cb_3");
    import({{ 10, "K10", "辛" }});
    EXPECT_EQ(said(), "是否导入期末数据？ / 数据导入成功! / 考试对象“期末”不存在，不能保存！ / 考试对象为空不能导入");
    EXPECT_EQ(boxes.back().reason, "考试对象“期末”已经不存在，请重新打开考场安排界面。");
    EXPECT_EQ(stored("SELECT count(*) FROM exam WHERE 考试对象名 NOT IN (SELECT exam_dxm FROM exam_dxm)"), "0");
}

TEST_F(ExamineeList, RowsComeAndGoWithTheSaveEvenAfterAFailedOne) {
    list.click("cb_2");
    list.click("cb_1");
    // Row 3 is the added one, since deleting 甲 left three rows. The name is still being typed when
    // cb_3 is clicked.
    list.start_typing("dw_1", 3, "姓名", "戊");
    refuse("INSERT ON exam");
    list.click("cb_3");
    // The refused insert has to undo the deletion of 甲 as well. The list keeps both changes, and
    // the next save makes them.
    EXPECT_EQ(places(), as_arranged);
    allow_writes();
    list.click("cb_3");
    EXPECT_EQ(places(), "乙|1|2; 丙|2|1; 丁|2|2; 戊||");
    list.click("cb_15");
    list.click("cb_3");
    EXPECT_EQ(places(), "");
    EXPECT_EQ(said(), "存盘失败！ / 存盘成功！ / 存盘成功！");
}

TEST_F(ExamineeList, WithoutABatchNothingIsAdded) {
    list.close();
    list.open().click("cb_10");
    list.click("cb_1");
    list.click("cb_7");
    arrange("sle_1", "2");
    EXPECT_EQ(said(), "考试对象为空，不能添加，请输入考试对象 / 考试对象为空不能导入 / 请选择考场对象名！");
    // A current batch that exam_dxm does not have gets no row either.
    vorq.ksdx = "since renamed";
    list.click("cb_1");
    EXPECT_EQ(list.rows("dw_1"), "");
}

TEST_F(ExamineeList, TheRegisterOpensOnlyOnceChangesAreSavedOrGivenUp) {
    list.start_typing("dw_1", 0, "姓名", "戊");
    refuse("UPDATE ON exam");
    list.click("cb_8");
    EXPECT_EQ(said(), "数据已经被修改,是否存盘后再新建 / 存盘失败！");
    EXPECT_FALSE(batches.is_open());
    allow_writes();
    list.click("cb_8");
    batches.close();
    load("期末");
    list.click("cb_15");
    answers = {false};
    list.click("cb_8");
    // Declining lets the register open, and the emptied list is not saved: the four rows are still
    // stored.
    EXPECT_TRUE(batches.is_open());
    EXPECT_EQ(places(), "戊|1|1; 乙|1|2; 丙|2|1; 丁|2|2");
}

TEST_F(ExamineeList, ARefusedArrangementKeepsThePanelAndTheList) {
    store("INSERT INTO exam_dxm VALUES ('空的', '3')");
    list.close();
    load("空的");
    arrange("sle_1", "");
    arrange("sle_1", "3");
    arrange("sle_2", "0");
    // Typing into sle_2 has emptied sle_1. The setText below does not count as typing, so both
    // fields are filled and the refusal of two numbers can be reached.
    EXPECT_EQ(list.text("sle_1"), "");
    list.click("cb_1");
    arrange("sle_2", "3");
    list.control<Field>("sle_1").setText("2");
    list.click("cb_9");
    EXPECT_EQ(said(), "考场数与单个考场人数不能同时为空！ / 所选对象没数据，不能安排考场！ / "
                      "考场数或单个考场人数必须是大于0的整数！ / 数据已经被修改,请保存后再安排考场！ / "
                      "考场数与单个考场人数不能同时设置！");
    EXPECT_EQ(list.grid("dw_1").count(), 1);
}

TEST_F(ExamineeList, AListThatShowsNoBatchYetArrangesThePickersBatchAndThenShowsIt) {
    store("INSERT INTO exam_dxm VALUES ('空的', '3')");
    list.close();
    // Nothing has been read, so the arrangement takes its batch from the picker.
    list.open().pick("dw_3", "空的");
    list.click("cb_5");
    list.click("cbx_1");
    arrange("sle_1", "1");
    list.pick("dw_3", "期末");
    arrange("sle_1", "1");
    EXPECT_EQ(said(), "所选对象没数据，不能安排考场！ / 考试安排已经完成,是否存盘？ / 考场安排成功！");
    EXPECT_EQ(places(), "甲|1|1; 乙|1|2; 丙|1|3; 丁|1|4");
    EXPECT_EQ(list.rows("dw_1", {"姓名", "考场号"}), "甲|1; 乙|1; 丙|1; 丁|1");
}

// What the query leaves: the current batch, and the bounds of seat edits raised by what the list shows.
TEST_F(ExamineeList, AnArrangementLeavesTheListAsAQueryWould) {
    list.click("cb_5");
    list.click("cbx_2");
    arrange("sle_1", "1"); // seats 1 to 4, where the query saw 2 at most
    // Accepted without a message, because the arrangement raised the highest seat from 2 to 4.
    list.type_cell("dw_1", 0, "座号", "4");
    load("期中");
    list.close();
    list.open().pick("dw_3", "期末");
    list.click("cb_5");
    // Arranged straight from the picker, after 期中 was the last batch read. The current batch must
    // become 期末, and the seat bound stays at 4 although two rooms need fewer seats.
    arrange("sle_1", "2");
    EXPECT_EQ(said(), "考试安排已经完成,是否存盘？ / 考场安排成功！ / 考试安排已经完成,是否存盘？ / 考场安排成功！");
    EXPECT_EQ(as_text({{vorq.ksdx, vorq.maxkch, vorq.maxzwh}}), "期末|2|4");
    list.click("cb_16");
    EXPECT_EQ(query.rows("dw_1", {"考试对象名"}), "期末; 期末; 期末; 期末");
}

TEST_F(ExamineeList, AnArrangementIsStoredWhollyOrNotAtAll) {
    list.click("cb_5");
    list.click("cbx_1");
    answers = {false};
    arrange("sle_1", "65540");
    // Refuses 丁 alone, so the other three may be written before the failure and then have to be
    // rolled back.
    refuse("UPDATE ON exam", "NEW.姓名 = '丁'");
    arrange("sle_1", "65540");
    EXPECT_EQ(said(), "考试安排已经完成,是否存盘？ / 考试安排已经完成,是否存盘？ / 考场安排失败！");
    EXPECT_EQ(places(), as_arranged);
    allow_writes();
    arrange("sle_1", "65540");
    // With more rooms than examinees the boys get the first rooms and the girls the last. 65539
    // and 65540 do not fit into 16 bits and must come through whole.
    EXPECT_EQ(places(), "甲|2|1; 乙|65539|1; 丙|1|1; 丁|65540|1");
    EXPECT_FALSE(list.control("cb_9").isVisible());
}

// While the question waits, a second copy stores examinees of the batch who have seats already, or deletes the batch
// and makes it again.
TEST_F(ExamineeList, AnArrangementIsStoredOnlyOverTheBatchThatWasDealt) {
    const std::pair<QString, std::string> cases[] = {
        {"INSERT INTO exam (考试对象名, 考号, 学号, 姓名, 考场号, 座号) "
         "VALUES ('期末', 'K5', 5, '戊', 1, 1), ('期末', 'K6', 6, '己', 2, 1)",
         "考试对象“期末”的考生已在别处被修改，请重新安排考场。"},
        {"UPDATE exam_dxm SET exam_date = '9' WHERE exam_dxm = '期末'",
         "考试对象“期末”已经不存在，请重新打开考场安排界面。"},
    };
    list.click("cb_5");
    list.click("cbx_2");
    for (const auto &[other_copy, reason] : cases) {
        while_shown = [&] {
            // The failure shows a box too, so the text is checked: the other copy writes while the
            // question is up and not a second time.
            if (boxes.back().text == "考试安排已经完成,是否存盘？") store(other_copy);
        };
        arrange("sle_1", "1");
        EXPECT_EQ(said(), "考试安排已经完成,是否存盘？ / 考场安排失败！");
        EXPECT_EQ(boxes.back().reason, reason);
        // 戊 and 己 remain from the first case, so the second one deals six examinees and is refused
        // for the changed stamp.
        EXPECT_EQ(places(), as_arranged + "; 戊|1|1; 己|2|1");
    }
}

TEST_F(ExamineeList, ThePanelAskedForLastCoversTheOther) {
    for (const auto &[button, covered, on_top] : {std::tuple("cb_5", "sle_4", "st_1"), {"cb_11", "cbx_1", "gb_2"}}) {
        list.click("cb_11");
        list.click("cb_5");
        // Both panels are open by now, and this click asks for one of them again. childAt gives
        // the topmost widget at the middle of the other panel's field, which has to be covered.
        list.click(button);
        const QWidget &below = list.control(covered);
        EXPECT_EQ(below.parentWidget()->childAt(below.geometry().center()), &list.control(on_top));
    }
}

TEST_F(ExamineeList, ThePanelThatStaysKeepsTheFrameWhenTheArrangementHides) {
    const QWidget &strip = list.control("gb_2"), &field = list.control("sle_4");
    arrange("sle_1", "2");
    EXPECT_FALSE(strip.isVisible());
    list.click("cb_11");
    arrange("sle_1", "2");
    EXPECT_TRUE(strip.isVisible());
    EXPECT_FALSE(list.control("cb_9").isVisible());
    EXPECT_EQ(strip.parentWidget()->childAt(field.geometry().center()), &field);
    // Near its left edge the point lies beside the field and hits the strip itself, so the frame
    // is still there, and behind the field.
    EXPECT_EQ(strip.parentWidget()->childAt(strip.geometry().left() + 4, field.geometry().center().y()), &strip);
}

// The test screen is narrower than the window, and than the strip.
TEST_F(ExamineeList, APanelOpensInView) {
    for (const auto &[button, first, last] : {std::tuple("cb_5", "sle_1", "cb_9"), {"cb_11", "sle_4", "cb_12"}}) {
        // Scrolls back to the left, so the second panel is not in view merely because the first
        // one was.
        list.window().findChild<QScrollArea *>()->horizontalScrollBar()->setValue(0);
        list.click(button);
        EXPECT_TRUE(shows_wholly(list.control(first)));
        EXPECT_TRUE(shows_wholly(list.control(last)));
    }
}

TEST_F(ExamineeList, TheImportOnlyReadsAndStopsWhereTheListDoes) {
    list.click("cb_15");
    // The first number has 18 digits, more than a double keeps exactly. The blank third record
    // ends the list, so 9 is not read.
    const QString file = list_file({{430102200808081234, 1001, "戊", {}, "一", 2}, {0}, {}, {9}});
    const QByteArray before = file_content(file);
    files = {file};
    list.click("cb_7");
    EXPECT_EQ(file_content(file), before);
    import({{7}, {" "}, { 8 }});
    // This file cannot be read as a workbook, and at the click after it no file is left to choose.
    write_file(file, "not a workbook");
    files = {file};
    list.click("cb_7");
    list.click("cb_7");
    EXPECT_EQ(list.rows("dw_1", {"学号", "考号", "考场号", "座号"}), "430102200808081234|1001||2; 0|||; 7|||");
    EXPECT_THAT(said(),
                testing::ContainsRegex("数据导入成功!.*学号中存在文本，不能导入!.*数据导入失败！.*文件选择失败！"));
}

TEST_F(ExamineeList, AnImportTellsOfTheCellsThatItCouldNotRead) {
    list.click("cb_15");
    import({
        {1, 1001, "甲", "男", "一", 2, {}, {}, {}, "3班", "85分"},
        {2, "K2", "乙", "女", 1, 2.5, {}, {}, {}, 3, 90},
    });
    // Unreadable are 一, 3班, 85分 and the seat 2.5, which is no whole number. Row 2 of the sheet is
    // the first below the headings.
    EXPECT_EQ(said(), "是否导入期末数据？ / 数据导入成功!");
    EXPECT_EQ(boxes.back().reason, "有4个单元格无法识别，已按空白单元格导入；第一个在第2行“考场号”列。");
    import({
        {3, "K3", "丙", "男", 3, "五"},
        {"A4"},
    });
    EXPECT_EQ(said(), "是否导入期末数据？ / 学号中存在文本，不能导入!");
    EXPECT_EQ(boxes.back().reason, "有1个单元格无法识别，已按空白单元格导入；它在第2行“座号”列。");
    // The text A4 stops the second import, but the row read before it stays.
    EXPECT_EQ(list.rows("dw_1", {"学号", "考号", "考场号", "座号", "班级", "成绩"}),
              "1|1001||2||; 2|K2|1||3|90.00; 3|K3|3|||");
}

TEST_F(ExamineeList, AnImportTellsOfFormulasWithoutAResultAndOfTheRowsBelowTheEndOfTheList) {
    list.click("cb_15");
    const QJsonValue none;
    // The list ends at row 5. Below it the row with 15 counts as data; formatting, blanks,
    // formulas without a result and cells beyond the last column do not. The three unreadable
    // cells are B2, B3 and C3.
    files = {openpyxl_file({
        QJsonArray{"学号", "考号"},
        QJsonArray{11, "=\"2026\"&\"0001\"", "甲"},
        QJsonArray{12, "=\"2026\"&\"0002\"", "=A3"},
        QJsonArray{13, "K13", "丙"},
        QJsonArray{},
        QJsonArray{none, none}, // formatting alone
        QJsonArray{"  ", "=B2"},
        QJsonArray{15, "K15", "戊"},
        QJsonArray{none, "=B2", "=C2"}, // shows nothing
        QJsonArray{none, none, none, none, none, none, none, none, none, none, none, "beyond the columns"},
    })};
    list.click("cb_7");
    EXPECT_EQ(said(), "是否导入期末数据？ / 数据导入成功!");
    EXPECT_EQ(boxes.back().reason, "第5行没有学号，导入到此为止；这一行及以下还有1行数据没有导入。\n"
                                   "有3个单元格无法识别，已按空白单元格导入；第一个在第2行“考号”列。");
    EXPECT_EQ(list.rows("dw_1", {"学号", "考号", "姓名"}), "11||甲; 12||; 13|K13|丙");
    list.click("cb_3");
    EXPECT_EQ(said(), "存盘成功！");
}

// Without a result there is no number, whatever the spreadsheet program would show: openpyxl stores none, and
// XlsxWriter stores 0 for every formula in a workbook that asks to be calculated on opening.
TEST_F(ExamineeList, AnImportRefusesAStudentNumberThatIsAFormulaWithoutAResult) {
    QJsonArray rows{QJsonArray{"学号", "考号", "姓名"}, QJsonArray{2026002, "=\"K\"&A2", "甲"}};
    // Rows 3 to 5 have a name and rows 6 to 9 none, like a formula filled down past the last
    // student. The refusal comes at row 3 with either writer.
    for (int row = 3; row <= 9; ++row)
        rows.append(QJsonArray{
            QString("=IF(C%1=\"\",\"\",2026000+ROW())").arg(row), {}, row <= 5 ? QJsonValue("乙") : QJsonValue()});
    for (const bool by_xlsxwriter : {false, true}) {
        list.click("cb_15");
        files = {by_xlsxwriter ? xlsxwriter_file(rows) : openpyxl_file(rows)};
        list.click("cb_7");
        EXPECT_EQ(said(), "是否导入期末数据？ / 学号中存在文本，不能导入!");
        EXPECT_EQ(boxes.back().reason,
                  "第3行的学号是还没有算出结果的公式。请先用 Excel 或 WPS 打开这个文件并保存，再导入。\n"
                  "有1个单元格无法识别，已按空白单元格导入；它在第2行“考号”列。");
        EXPECT_EQ(list.rows("dw_1", {"学号", "考号", "姓名"}), "2026002||甲");
    }
}

// XlsxWriter pads an array formula's range below its first cell with 0, in a workbook that asks to be calculated on
// opening.
TEST_F(ExamineeList, EveryCellOfAnArrayFormulaIsAFormulaWithoutAResult) {
    list.click("cb_15");
    const QJsonValue none;
    QJsonArray rows{
        QJsonArray{"学号", "考号", "姓名", "性别", "考场号", "座号", "地（市）", "县（区）", "学校", "班级", "成绩"}};
    for (int number = 21; number <= 23; ++number) {
        QJsonArray cells{number, "K" + QString::number(number), none, "男", none, none, none, none, none, none, none};
        if (number == 21) {
            cells[2] = array_formula("=\"生\"&A2:A4", 3, true);      // 姓名
            // The formulas cover three names, three rooms and eight scores. The list has three
            // rows, so 3 + 3 + 3 = 9 cells count, and the five scores below its end are not
            // reported as rows left out.
            cells[4] = array_formula("=A2:A4-20", 3);                // 考场号
            cells[10] = array_formula("=IF(A2:A9=\"\",\"\",90)", 8); // 成绩, below the list
        }
        rows.append(cells);
    }
    files = {xlsxwriter_file(rows)};
    list.click("cb_7");
    EXPECT_EQ(said(), "是否导入期末数据？ / 数据导入成功!");
    EXPECT_EQ(boxes.back().reason, "有9个单元格无法识别，已按空白单元格导入；第一个在第2行“姓名”列。");
    EXPECT_EQ(list.rows("dw_1", {"学号", "考号", "姓名", "考场号", "成绩"}), "21|K21|||; 22|K22|||; 23|K23|||");
}

TEST_F(ExamineeList, TheTemplateHasTheColumnsOfTheImport) {
    files = {path("模板.xls")};
    list.click("cb_6");
    EXPECT_EQ(said() + offered_name, "模板导出完成!期末考试模板表头");
    EXPECT_EQ(ForeignReading(path("模板.xls")).rows("Sheet1"),
              "'学号'|'考号'|'姓名'|'性别'|'考场号'|'座号'|'地（市）'|'县（区）'|'学校'|'班级'|'成绩'");
}

} // namespace
