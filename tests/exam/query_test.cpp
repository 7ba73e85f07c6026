/*
 * These tests drive an exam seating window by simulated clicks and typing, then compare what its
 * lists show, what messages it raised and what the database holds. Each test starts from the same
 * four examinees in two rooms, with the batch 期末 open. Reading the messages with said() also
 * empties them, so a bare call discards what came before. Direct writes through the store helpers
 * stand in for a second running copy, either between two commands or in the middle of a save. Many
 * tests then check that a refused or failed command leaves the stored seats as they were.
 */
#include "exam_test.h"

namespace {

class ArrangementQuery : public ExamTest {
protected:
    ArrangementQuery() {
        // The batch has to be set before open(), because the window takes its current batch from
        // here when it opens.
        vorq.ksdx = "期末";
        query.open();
    }

    std::string shown(const QString &grid) { return query.rows(grid, {"姓名", "考场号", "座号"}); }
    // childAt() finds the topmost visible widget at that point. For a table this is its inner
    // viewport, so the parent is the list itself. The lists overlap there, which makes this a test
    // of which one is in front.
    std::string list_on_top() { return query.window().childAt(500, 300)->parentWidget()->objectName().toStdString(); }
    void show_room(const QString &room) {
        query.type("考场号", room);
        query.click("cb_1");
    }
    void swap_seats(const QString &room, const QString &from, const QString &to) {
        query.click("cb_11");
        query.type("sle_1", room);
        query.type("sle_2", from);
        query.type("sle_3", to);
        query.click("cb_12");
    }
    // Works only after cb_4 has opened the exchange view. dw_5 lists the rooms other than the
    // examinee's own, and dw_6 stays empty until one of them is clicked, so the clicks must come
    // in this order. Rows count from 0.
    void exchange_with(int row_in_other_room) {
        query.click_cell("dw_5", 0);
        query.click_cell("dw_6", row_in_other_room);
        query.click("cb_5");
    }
    void export_in_order(const QString &radio_button) {
        query.click("cb_10");
        order.click(radio_button);
        // The file dialog's answer has to be in place before cb_1, which starts the export and may
        // ask for a file.
        files = {path("安排.xls")};
        order.click("cb_1");
    }
};

TEST_F(ArrangementQuery, ShowsAllRoomsOrOneInTheChosenOrder) {
    EXPECT_EQ(shown("dw_1"), as_arranged);
    query.click("cb_8");
    show_room("2");
    EXPECT_EQ(list_on_top() + " " + shown("dw_3"), "dw_3 丙|2|1; 丁|2|2");
    EXPECT_EQ(vorq.datawinflag, 3);
    // 65538 is 65536 + 2, so a room number cut to 16 bits would show room 2. The list must come
    // out empty instead.
    show_room("65538");
    EXPECT_EQ(shown("dw_3"), "");
    show_room("二");
    EXPECT_EQ(said(), "当对考场号没要求或要查询全部考场号时请输入0！");
    // After the refused input the full list is in front again. Examinee numbers sort as text,
    // which puts K10 before K2.
    EXPECT_EQ(list_on_top() + " " + query.rows("dw_1", {"考号"}), "dw_1 K10; K2; K3; K4");

    show_room("1");
    vorq.ksdx = "期中";
    query.open().click("cb_7");
    EXPECT_EQ(list_on_top(), "dw_1");
    EXPECT_EQ(query.rows("dw_1", {"姓名", "考试对象名"}), "乙|期中; 丙|期中; 丁|期中; 甲|期中");
}

TEST_F(ArrangementQuery, WithoutABatchNothingIsDone) {
    vorq.ksdx.clear();
    query.open().click("cb_1");
    swap_seats("1", "1", "2");
    export_in_order("rb_1");
    EXPECT_EQ(said(), "请选择考试对象！ / 请选择考试对象！ / 请选择需要导出excel的考试对象！");
}

TEST_F(ArrangementQuery, SeatsThatDoNotExistAreNotSwapped) {
    // 65537 is 65536 + 1 and would pass for room 1 or seat 1 if cut to 16 bits. Nobody sits in
    // room 9, yet the message is about seat -1, so the lower limit of the seats is reported first.
    const std::tuple<QString, QString, QString, std::string> cases[] = {
        {"", "", "", "考场过小或考场不为空，输入无效！"},
        {"9", "1", "-1", "座号过小或座号不为空，输入无效！"},
        {"65537", "1", "2", "考场过大，输入无效！"},
        {"1", "65537", "2", "座号过大，输入无效！"},
    };
    for (const auto &[room, from, to, notice] : cases) {
        swap_seats(room, from, to);
        EXPECT_EQ(said(), notice);
    }
    EXPECT_EQ(places(), as_arranged);
}

TEST_F(ArrangementQuery, AfterASeatSwapTheListsShowWhatIsStored) {
    show_room("2");
    // Only 丁's row refuses the update, so one half of the swap could succeed alone. Both seats
    // must stay as they were, which needs the two updates to be undone together.
    refuse("UPDATE ON exam", "NEW.姓名 = '丁'");
    swap_seats("2", "1", "2");
    EXPECT_EQ(said(), "是把2考场的1号与2号调换？ / 调换失败！");
    EXPECT_EQ(places() + shown("dw_1"), as_arranged + as_arranged);
    allow_writes();
    swap_seats("2", "1", "2");
    EXPECT_EQ(shown("dw_3"), "丁|2|1; 丙|2|2");

    // Seat 1 of room 1 is now empty, and swapping with an empty seat simply moves the other
    // examinee: 乙 goes from seat 2 to seat 1.
    store("DELETE FROM exam WHERE 考试对象名 = '期末' AND 姓名 = '甲'");
    swap_seats("1", "1", "2");
    EXPECT_EQ(places(), "乙|1|1; 丙|2|2; 丁|2|1");
}

TEST_F(ArrangementQuery, ASeatSwapGivesNoOneASeatThatIsTakenTwiceAlready) {
    store("UPDATE exam SET 考场号 = 2, 座号 = 1 WHERE 考试对象名 = '期末' AND 姓名 = '甲'");
    swap_seats("2", "1", "2");
    EXPECT_EQ(said(), "是把2考场的1号与2号调换？ / 第2考场的1座号相同不能保存，请修改在保存！");
    EXPECT_EQ(places(), "甲|2|1; 乙|1|2; 丙|2|1; 丁|2|2");
    EXPECT_EQ(shown("dw_1"), "乙|1|2; 甲|2|1; 丙|2|1; 丁|2|2");
    // Rows 1 and 3 are 甲 and 丁. The swap takes one examinee from each seat, here 丙 and 丁, so 丁
    // would arrive on seat 1 while 甲 still sits there.
    EXPECT_THAT(query.highlighted("dw_1"), ElementsAre(1, 3));
}

TEST_F(ArrangementQuery, ASeatSwapIsCheckedAgainWhileItHoldsTheLock) {
    store("UPDATE exam SET 考场号 = 1, 座号 = 3 WHERE 考试对象名 = '期末' AND 姓名 = '丙'");
    // A second copy swaps seats 2 and 3 of the same room at the same moment.
    store_during_next_save("UPDATE exam SET 座号 = 5 - 座号 WHERE 考试对象名 = '期末' AND 考场号 = 1 AND 座号 > 1");
    swap_seats("1", "1", "2");
    EXPECT_EQ(said(), "是把1考场的1号与2号调换？ / 调换失败！");
    // When the swap began, 乙 had seat 2 and 丙 seat 3. The other copy's write turns these into 3
    // and 2, so moving 甲 to seat 2 would now collide with 丙. The first check could not see this.
    EXPECT_EQ(boxes.back().reason, "第1考场的2座号相同不能保存，请修改在保存！");
    EXPECT_EQ(places(), "甲|1|1; 乙|1|3; 丙|1|2; 丁|2|2");
    EXPECT_EQ(shown("dw_1"), "甲|1|1; 丙|1|2; 乙|1|3; 丁|2|2");
    EXPECT_THAT(query.highlighted("dw_1"), ElementsAre(0, 1));
}

TEST_F(ArrangementQuery, SwapsAndExchangesWorkOnTheBatchOnShow) {
    // Picking a batch in dw_2 does not load it, so the list still shows 期末 and the commands must
    // follow the list.
    query.pick("dw_2", "期中");
    vorq.ksdx = "期中"; // as the examinee list's query leaves it
    swap_seats("1", "1", "2");
    // After the swap row 0 is 乙, now on seat 1, so it is 乙 who changes places with 丙.
    query.click_cell("dw_1", 0);
    query.click("cb_4");
    exchange_with(0);
    EXPECT_EQ(places(), "甲|1|2; 乙|2|1; 丙|1|1; 丁|2|2");
}

TEST_F(ArrangementQuery, AfterAnExportTheSwapWorksOnTheBatchThatWasExported) {
    query.pick("dw_2", "期中");
    // cb_1 loads the picked batch, so 期中 really is on show until the export reads 期末.
    query.click("cb_1");
    query.pick("dw_2", "期末");
    export_in_order("rb_1"); // which shows 期末 in the list, and makes it the current batch
    EXPECT_EQ(vorq.ksdx, "期末");
    swap_seats("1", "1", "2");
    EXPECT_EQ(places(), "甲|1|2; 乙|1|1; 丙|2|1; 丁|2|2");
}

TEST_F(ArrangementQuery, ASeatSwapKeepsWhatWasTypedIntoTheRoomOnShow) {
    show_room("1");
    query.type_cell("dw_3", 0, "姓名", "戊");
    swap_seats("1", "1", "2");
    EXPECT_EQ(said(), "是把1考场的1号与2号调换？ / 调换成功！");
    EXPECT_EQ(shown("dw_3"), "乙|1|1; 戊|1|2");
    // The swap stores seats only. The typed name 戊 stays in the list, unsaved, while the stored
    // row is still 甲.
    EXPECT_EQ(places(), "甲|1|2; 乙|1|1; 丙|2|1; 丁|2|2");
}

// The export reads the picked batch into the lists, and may stop at its question, at a batch without examinees or at
// the file dialog.
TEST_F(ArrangementQuery, AfterAnExportTheListOnShowIsThatOfTheBatchThatItRead) {
    store("INSERT INTO exam_dxm VALUES ('空的', '3')");
    const std::tuple<QString, std::deque<bool>, std::string> cases[] = {
        {"期末", {false}, "甲|期末; 乙|期末; 丙|期末; 丁|期末"},
        {"期末", {true}, "甲|期末; 乙|期末; 丙|期末; 丁|期末"},
        {"空的", {}, ""},
    };
    for (const auto &[batch, answered, rows] : cases) {
        vorq.ksdx = "期中";
        query.close();
        query.open();
        // With 期中 loaded and a room list in front, the checks below pass only if the export
        // changes both the batch and the list on show.
        show_room("2");
        query.pick("dw_2", batch);
        query.click("cb_10");
        answers = answered;
        order.click("cb_1"); // and no file is chosen
        EXPECT_EQ(list_on_top() + " " + query.rows("dw_1", {"姓名", "考试对象名"}), "dw_1 " + rows);
        EXPECT_EQ(vorq.datawinflag, 1);
    }
    EXPECT_EQ(said(), "是否导入期末到excel？ / 是否导入期末到excel？ / 取消文件导出 / 所选对象没数据！");
    swap_seats("1", "1", "2");
    // The batch read last has no examinees, so even room 1 is beyond its highest room.
    EXPECT_EQ(said(), "考场过大，输入无效！");
}

TEST_F(ArrangementQuery, AnExportFromTheDialogEndsTheExchangeView) {
    // The order window is opened before the exchange view, so the export can start while an
    // exchange is still under way.
    query.click("cb_10");
    query.click_cell("dw_1", 0);
    query.click("cb_4");
    // Queued after cb_4, because cb_4 asks a question of its own that would come first.
    answers = {false};
    order.click("cb_1");
    EXPECT_EQ(said(), "是否对1考场座号是1的同学调换考场？ / 是否导入期末到excel？");
    EXPECT_EQ(list_on_top(), "dw_1");
    EXPECT_FALSE(query.control("cb_5").isVisible());
    EXPECT_TRUE(query.control("cb_4").isEnabled());
}

// Another copy renames the batch on show, or deletes it and makes it again, which gives it a new stamp.
TEST_F(ArrangementQuery, CommandsRefuseABatchThatIsNoLongerTheOneOnShow) {
    const std::string gone = "考试对象“期末”已经不存在，请重新打开考场安排界面。";
    query.click_cell("dw_1", 0);
    query.click("cb_4");
    // The name stays and only the stamp changes, so comparing names would not notice that this is
    // another batch.
    store("UPDATE exam_dxm SET exam_date = '9' WHERE exam_dxm = '期末'");
    exchange_with(0);
    query.click("cb_6");
    EXPECT_EQ(said(), "是否对1考场座号是1的同学调换考场？ / " + gone);

    store("UPDATE exam_dxm SET exam_dxm = '丁', exam_date = '2' WHERE exam_dxm = '期末'");
    store("UPDATE exam SET 考试对象名 = '丁' WHERE 考试对象名 = '期末'");
    swap_seats("1", "1", "2");
    query.click("cb_4");
    export_in_order("rb_1");
    EXPECT_EQ(said(), gone + " / " + gone + " / " + gone);
    EXPECT_EQ(shown("dw_1"), as_arranged);
    store("UPDATE exam_dxm SET exam_dxm = '期末' WHERE exam_dxm = '丁'");
    store("UPDATE exam SET 考试对象名 = '期末' WHERE 考试对象名 = '丁'");

    // Reloading takes up the restored batch, so the swap passes its first check and the new stamp
    // is met only during the save.
    query.click("cb_1");
    store_during_next_save("UPDATE exam_dxm SET exam_date = '9' WHERE exam_dxm = '期末'");
    swap_seats("1", "1", "2");
    EXPECT_EQ(boxes.back().text + " " + boxes.back().reason, "调换失败！ " + gone);
    EXPECT_EQ(places(), as_arranged);
}

TEST_F(ArrangementQuery, TheExchangeMovesWhoWasClickedWhereverTheyAreNow) {
    query.click_cell("dw_1", 0);
    // The cb_7 order, the swap and the room list all change where 甲 appears after the click. The
    // pick must follow the examinee, not the row or the old seat.
    query.click("cb_7");
    swap_seats("1", "1", "2");
    show_room("2");
    said();
    query.click("cb_4");
    EXPECT_EQ(query.rows("dw_5") + " " + shown("dw_7"), "2 甲|1|2");
    exchange_with(0);
    // A finished exchange uses up the chosen partner, so a second click asks for one instead of
    // moving anybody back.
    query.click("cb_5");
    EXPECT_EQ(said(), "是否对1考场座号是2的同学调换考场？ / 是否把1考场座号是2的同学与2考场座号是1的同学调换考场？ / "
                      "调换成功！ / 请选择与2考场座号是1的同学调换的学生");
    EXPECT_EQ(places(), "甲|2|1; 乙|1|1; 丙|1|2; 丁|2|2");
    EXPECT_EQ(query.rows("dw_5") + " " + shown("dw_3"), "1 甲|2|1; 丁|2|2");

    exchange_with(0);
    query.click("cb_6");
    // 甲 returns to room 1 in place of 乙. The rows keep the order set by cb_7, so they are not
    // sorted by seat here.
    EXPECT_EQ(list_on_top() + " " + shown("dw_1"), "dw_1 乙|2|1; 丙|1|2; 丁|2|2; 甲|1|1");
}

TEST_F(ArrangementQuery, TheExchangeIsCheckedWithWhatItSavesAlongAndThenAsksForANewRoom) {
    query.type_cell("dw_1", 3, "座号", "1"); // 丁 onto the seat that 甲 is to take from 丙
    query.click_cell("dw_1", 0);
    query.click("cb_4");
    exchange_with(0);
    // The typed seat is not stored yet, but the exchange would save it too. 丁 and 甲 would then
    // both have seat 1 of room 2, so typed changes have to be part of the check.
    EXPECT_EQ(said(), "是否对1考场座号是1的同学调换考场？ / 第2考场的1座号相同不能保存，请修改在保存！");
    EXPECT_EQ(places(), as_arranged);
    EXPECT_THAT(query.highlighted("dw_1"), ElementsAre(0, 3));

    query.click("cb_6");
    query.type_cell("dw_1", 3, "座号", "3");
    query.click_cell("dw_1", 0);
    query.click("cb_4");
    exchange_with(0);
    EXPECT_EQ(places(), "甲|2|1; 乙|1|2; 丙|1|1; 丁|2|3");
    // 甲 now belongs to room 2, so room 1 is the only other room, and no examinees are listed until
    // it is clicked.
    EXPECT_EQ(query.rows("dw_5") + " " + query.rows("dw_6"), "1 ");
}

TEST_F(ArrangementQuery, TheExchangeStoresNoTypedRowUnderABatchThatDoesNotExist) {
    for (const auto &[room, name, notice] : {std::tuple("0", "期终", "考试对象“期终”不存在，不能保存！"),
                                             std::tuple("2", "", "考试对象名为空，不能保存！")}) {
        show_room(room);
        // Room 0 stands for all rooms and shows dw_1, while a single room is shown in dw_3. Both
        // lists can carry typed changes into an exchange.
        const QString list = room == QString("0") ? "dw_1" : "dw_3";
        query.type_cell(list, 1, "考试对象名", name);
        query.click_cell(list, 0);
        query.click("cb_4");
        exchange_with(0);
        EXPECT_EQ(said(), "是否对" + std::string(room == QString("0") ? "1考场座号是1" : "2考场座号是1") +
                              "的同学调换考场？ / " + notice);
        // The marked row is the one with the bad batch name, not the clicked row 0.
        EXPECT_THAT(query.highlighted(list), ElementsAre(1));
        EXPECT_EQ(places(), as_arranged);
        query.close(); // and what was typed with it
        query.open();
    }
    EXPECT_EQ(stored("SELECT count(*) FROM exam WHERE 考试对象名 = '期末'"), "4");
}

TEST_F(ArrangementQuery, TheExchangeIsCheckedAgainWhileItHoldsTheLock) {
    store("INSERT INTO exam_dxm VALUES ('期终', '3')");
    const std::tuple<QString, QString, QString, std::string> cases[] = {
        {"姓名", "戊", "UPDATE exam_dxm SET exam_date = '9' WHERE exam_dxm = '期末'", // deleted and made again
         "考试对象“期末”已经不存在，请重新打开考场安排界面。"},
        {"考试对象名", "期终", "DELETE FROM exam_dxm WHERE exam_dxm = '期终'", "考试对象“期终”不存在，不能保存！"},
        {"姓名", "戊", "UPDATE exam SET 座号 = 1 WHERE 考试对象名 = '期末' AND 姓名 = '乙'",
         "第1考场的1座号相同不能保存，请修改在保存！"}, // the seat that 丙 is to take
    };
    for (const auto &[column, text, other_copy, reason] : cases) {
        // Reloading also takes up the stamp that the first case changed. Without it the later
        // cases would be refused for that stamp and never reach their own reason.
        query.click("cb_1");
        query.type_cell("dw_1", 3, column, text); // 丁's
        query.click_cell("dw_1", 0);
        query.click("cb_4");
        store_during_next_save(other_copy);
        exchange_with(0);
        EXPECT_EQ(boxes.back().text + " " + boxes.back().reason, "调换失败！ " + reason);
        EXPECT_EQ(stored("SELECT count(*) FROM exam WHERE 考试对象名 = '期末' AND 座号 = 1 AND 姓名 IN ('甲', '丙')"),
                  "2");
        query.click("cb_6");
    }
    // Sorting by rowid keeps the rows in place whatever their seats. 乙 on seat 1 is the other
    // copy's write, which stays, while the typed 戊 was never stored.
    EXPECT_EQ(stored("SELECT 姓名, 考场号, 座号 FROM exam WHERE 考试对象名 = '期末' ORDER BY rowid"),
              "甲|1|1; 乙|1|1; 丙|2|1; 丁|2|2");
}

TEST_F(ArrangementQuery, ThePartnerIsNeverFromTheOwnRoom) {
    query.click_cell("dw_1", 0);
    query.click("cb_4");
    query.click_cell("dw_5", 0);
    query.click("cb_6");
    query.click_cell("dw_1", 2);
    query.click("cb_4");
    // No room has been clicked for 丙, who sits in room 2. If dw_6 still held the list left from
    // 甲's turn, this click would choose 丁 from 丙's own room.
    query.click_cell("dw_6", 1);
    said();
    query.click("cb_5");
    EXPECT_EQ(said(), "请选择与2考场座号是1的同学调换的学生");
    EXPECT_EQ(places(), as_arranged);
}

TEST_F(ArrangementQuery, TheExchangeTellsExamineesWithoutNumbersApart) {
    // With equal names and no numbers, the rows differ only in their seats, so a search by name or
    // number could move the wrong person.
    store("UPDATE exam SET 考号 = NULL, 学号 = NULL, 姓名 = '某' WHERE 考试对象名 = '期末'");
    query.click("cb_1");
    query.click_cell("dw_1", 1);
    query.close();
    // The click made before closing still counts after reopening: the second examinee goes to seat
    // 2 of room 2 and the fourth takes the seat left behind.
    query.open().click("cb_4");
    exchange_with(1);
    EXPECT_EQ(places(), "某|1|1; 某|2|2; 某|2|1; 某|1|2");
}

TEST_F(ArrangementQuery, TheExchangeAsksAgainForAPickThatNoLongerHolds) {
    query.click("cb_4");
    query.click_cell("dw_1", 0);
    // Loading another batch drops the examinee clicked in the old one, so cb_4 has to ask again.
    query.pick("dw_2", "期中");
    query.click("cb_1");
    query.click("cb_4");
    EXPECT_EQ(said(), "请选择调换考场的学生！ / 请选择调换考场的学生！");

    query.pick("dw_2", "期末");
    query.click("cb_1");
    query.click("cb_4");
    query.click_cell("dw_5", 0);
    query.click_cell("dw_6", 0);
    // Clicking the room again lists it anew and drops the partner chosen from it.
    query.click_cell("dw_5", 0);
    said();
    query.click("cb_5");
    query.click_cell("dw_6", 0);
    // The chosen partner 丙 has left the room that was picked, so the exchange must ask again and
    // not follow 丙 to room 3.
    store("UPDATE exam SET 考场号 = 3 WHERE 考试对象名 = '期末' AND 姓名 = '丙'");
    query.click("cb_5");
    EXPECT_EQ(said(), "请选择与1考场座号是1的同学调换的学生 / 请选择与1考场座号是1的同学调换的学生");
}

TEST_F(ArrangementQuery, WhatWasTypedIsSavedOnlyWithASuccessfulExchange) {
    // The cell editor is still open when cb_4 is clicked, so the text has to be taken from the
    // editor as well as from finished cells.
    query.start_typing("dw_1", 0, "姓名", "戊");
    query.click("cb_4");
    refuse("UPDATE ON exam", "NEW.姓名 = '丁'");
    exchange_with(1);
    EXPECT_EQ(boxes.back().text, "调换失败！");
    EXPECT_FALSE(boxes.back().is_warning);
    // The failed exchange drops the typed name from the list too, so the list again matches what
    // is stored.
    EXPECT_EQ(places() + shown("dw_1"), as_arranged + as_arranged);
    allow_writes();
    query.click("cb_6");
    query.start_typing("dw_1", 0, "姓名", "己");
    query.click("cb_4");
    exchange_with(1);
    EXPECT_EQ(places(), "己|2|2; 乙|1|2; 丙|2|1; 丁|1|1");
    EXPECT_EQ(boxes.back().text + (boxes.back().is_warning ? " with a warning" : ""), "调换成功！");
}

TEST_F(ArrangementQuery, TheExchangeStartsFromSeatsAndNamesAsTheyWereTyped) {
    query.type_cell("dw_1", 1, "座号", "1");
    query.type_cell("dw_1", 0, "姓名", "戊");
    // For a moment 甲 and 乙 both have seat 1 in the list. What counts is the state at the exchange:
    // 甲 starts from the typed seat 2, and 丙 receives that seat.
    query.start_typing("dw_1", 0, "座号", "2");
    query.click("cb_4");
    exchange_with(0);
    EXPECT_THAT(said(), HasSubstr("是否把1考场座号是2的同学与2考场座号是1的同学调换考场？"));
    EXPECT_EQ(places(), "戊|2|1; 乙|1|1; 丙|1|2; 丁|2|2");
    EXPECT_EQ(shown("dw_7"), "戊|2|1");
}

TEST_F(ArrangementQuery, TheWorkbookHasATotalSheetAndOneForEachRoom) {
    // 丁 gets no room, 丙 room 3 and the others room 1. Room 2 is left empty but still needs a sheet
    // with headings, and 丁 can appear only on the total sheet.
    store("UPDATE exam SET 考试对象名 = '2026/2027期末', 考场号 = CASE 学号 WHEN 4 THEN NULL WHEN 3 THEN 3 ELSE 1 END "
          "WHERE 考试对象名 = '期末'");
    store("UPDATE exam_dxm SET exam_dxm = '2026/2027期末' WHERE exam_dxm = '期末'");
    vorq.ksdx = "2026/2027期末";
    // A wrong highest room is set on purpose; the export must work out 3 from the batch.
    vorq.maxkch = 8;
    query.open();
    export_in_order("rb_2");
    // A slash is not allowed in file or sheet names, so it becomes an underscore there, while the
    // heading inside the sheet keeps the real batch name.
    EXPECT_EQ(offered_name, "2026_2027期末(考号小到大)");
    EXPECT_EQ(vorq.maxkch, 3);
    const ForeignReading book(path("安排.xls"));
    const std::string headings =
        "'考号'|'学号'|'姓名'|'性别'|'考场号'|'座号'|'地（市）'|'县（区）'|'学校'|'班级'|'成绩'";
    const std::string room_1 = "; 'K3'|2|'乙'|'女'|1|2|||||85.5; 'K4'|430102000001|'甲'|'男'|1|1|||||60";
    EXPECT_THAT(book.tabs(), testing::StartsWith("*2026_2027期末总明细|第1考场|第2考场|第3考场|Sheet1"));
    EXPECT_EQ(book.rows("第1考场"), "'第1考场安排表'; " + headings + room_1);
    EXPECT_EQ(book.rows("第2考场"), "'第2考场安排表'; " + headings);
    EXPECT_EQ(book.rows("2026_2027期末总明细"),
              "'2026/2027期末总明细'; " + headings + "; 'K10'|4|'丁'|'女'||2; 'K2'|3|'丙'|'男'|3|1|||||70" + room_1);
}

// A second copy moves an examinee to a new room while the export reads, after the rooms were counted.
TEST_F(ArrangementQuery, TheWorkbookShowsOneStateOfTheRoomsWhileAnotherCopyChangesThem) {
    auto &table = query.control<QTableView>("dw_1");
    bool asked = false, changed = false;
    while_shown = [&] { asked = true; };
    ::QObject::connect(table.model(), &QAbstractItemModel::rowsRemoved, &table, [&] {
        // Rows removed before the question do not belong to the export's reading, and the change
        // must be tried only once. The first removal after the question falls in the middle of
        // that reading.
        if (!asked || changed) return;
        changed = true;
        store_if_free("UPDATE exam SET 考场号 = 3 WHERE 考试对象名 = '期末' AND 姓名 = '丁'");
    });
    export_in_order("rb_1");
    EXPECT_TRUE(changed);
    EXPECT_THAT(said(), testing::EndsWith("文件导出完成!"));
    const ForeignReading book(path("安排.xls"));
    // The workbook still has 丁 in room 2 and no sheet for room 3, although the other copy's move
    // is stored by the end. Room count and rows must therefore come from the same state.
    EXPECT_THAT(book.tabs(), testing::StartsWith("*期末总明细|第1考场|第2考场|Sheet1"));
    EXPECT_THAT(book.rows("第2考场"), HasSubstr("'丁'"));
    EXPECT_EQ(places(), "甲|1|1; 乙|1|2; 丙|2|1; 丁|3|2");
}

TEST_F(ArrangementQuery, AnExportThatStopsLeavesNoFile) {
    // The changes build on each other within one batch, so the one that deletes the examinees has
    // to come last.
    const std::pair<QString, std::string> cases[] = {
        {"UPDATE exam SET 考场号 = 9000000000", "考场号9000000000过大，不能导出!"},
        {"UPDATE exam SET 考场号 = NULL", "考试对象中没有考场或考场没设置!"},
        {"DELETE FROM exam", "所选对象没数据！"},
    };
    for (const auto &[change, notice] : cases) {
        store(change + " WHERE 考试对象名 = '期末'");
        export_in_order("rb_3");
        EXPECT_EQ(boxes.back().text, notice);
    }
    query.click("cb_10");
    // The order window outlives the query window, so its export button must cope with the lists
    // being gone.
    query.close();
    order.click("cb_1");
    EXPECT_EQ(boxes.back().text, "考场安排查询界面已经关闭，不能导出！");
    // Checked once at the end, this covers every stopped export above, including those that had a
    // file name ready.
    EXPECT_EQ(stray_files(), "");
}

} // namespace
