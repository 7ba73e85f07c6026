/*
 * Drives a grid, a button and two fields with simulated keys, clicks and input method events, and
 * compares what the user would see with what the grid holds. The fixture opens the window and
 * fills two rows; its edit handler writes to a log, which shows which handlers ran and in what
 * order. Message boxes are examined through while_shown while they are open, or through said and
 * boxes afterwards. Tests that need a command's error handling or its event order go through
 * run_command.
 */
#include "platform/ui/saving.h"
#include "support/window_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The layer is tried on controls that are added to an empty window.
class Ui : public WindowTest {
protected:
    Ui() {
        list.append({1, "甲", 60});
        list.append({2, "乙", 90});
        // The handler accepts the text itself, which must not start the handler again; a second
        // run would show up as a second entry in the log.
        list.on_entered = [this](const GridView::Entry &entry) {
            list.accept_text();
            log += entry.column.toStdString() + "=" + entry.value.text().toStdString() + " ";
        };
        Group({list, sort, first, second}).show();
    }

    // Members are initialized in the order of their declaration: the window has to be open before
    // the reference to it is taken and before controls are added.
    const Driver ui = Driver("w_gbttcx").open();
    Window &window = ui.window();
    // Two columns of 700 do not fit in a width of 1000, so score lies partly out of view, which
    // the scrolling tests rely on.
    GridView &list = window.grid("dw_1", {0, 0, 1000, 600},
                                 {.columns = {{.name = "id", .read_only = true},
                                              {.name = "name", .width = 700},
                                              {.name = "score", .type = {ColumnType::number}, .width = 700}},
                                  .editable = true});
    Button &sort = window.button("cb_1", "sort", {0, 700, 300, 100}, [this] { list.sort("score D"); });
    Field &first = window.field("sle_1", {400, 700, 300, 100});
    Field &second = window.field("sle_2", {800, 700, 300, 100});
    std::string log;
};

// 丙 goes into name and 7 into score of the first row, then Delete makes the second name null.
// Escape gives up the X, and F2 with Return leaves the text as it was, so neither adds to the
// three log entries.
TEST_F(Ui, KeysEditCellsAndHandlersRunOncePerEdit) {
    ui.start_typing("dw_1", 0, "name", "丙");
    ui.press(Qt::Key_Tab);
    ui.press(Qt::Key_7);
    ui.press(Qt::Key_Tab); // passes over the id
    ui.press(Qt::Key_Delete);
    ui.press(Qt::Key_Up);
    ui.press(Qt::Key_X);
    ui.press(Qt::Key_Escape);
    ui.press(Qt::Key_F2);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.rows("dw_1"), "1|丙|7; 2||90");
    EXPECT_TRUE(list.at(1, "name").is_null());
    EXPECT_EQ(log, "name=丙 score=7 name= ");

    // Return has moved the cursor down to the second name. The first Tab goes to the score beside
    // it, the second finds no further cell and leaves the grid.
    ui.press(Qt::Key_Tab);
    ui.press(Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), &sort);
    // The label has exactly the first field's rectangle, so Tab has to pass over the covered
    // field.
    Group{window.label("st_1", "lies over the first field", {400, 700, 300, 100})}.show();
    ui.press(Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), &second);
}

// By default a Qt item view takes a typed character as a search and jumps to a matching row. The x
// landing in the first row shows that typing 2 did not jump.
TEST_F(Ui, TypingIntoACellThatTakesNoInputMovesNoRow) {
    ui.click_cell("dw_1", 0, "id");
    ui.press(Qt::Key_2); // the id of the second row
    ui.press(Qt::Key_Tab);
    ui.press(Qt::Key_X);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.rows("dw_1"), "1|x|60; 2|乙|90");
}

TEST_F(Ui, AnInputMethodTypesIntoACellAndAWordGivenUpChangesNothing) {
    // Looks up the focus at each call, because the first event may open an editor that takes the
    // focus from the grid.
    const auto compose = [this](const QString &preedit, const QString &commit) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(window.focusWidget(), &event);
    };
    ui.click_cell("dw_1", 0, "name");
    compose("zhang", "");
    compose("", "张");
    compose("san", "");
    compose("", "三");
    ui.press(Qt::Key_Return);
    compose("", "李四"); // composed in a pop-up of the input method's own
    ui.press(Qt::Key_Tab);
    // Tab has led to the second score. The word is begun and withdrawn there, and the 90 has to
    // stay.
    compose("z", "");
    compose("", "");
    ui.press(Qt::Key_Up);
    ui.press(Qt::Key_Space);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.rows("dw_1"), "1|张三|60; 2|李四|90");
}

// Sorting by falling score puts 90 first, so the edited row moves from first to second place while
// its editor is open. The text has to follow id 1, not the position.
TEST_F(Ui, TextStillBeingTypedLandsInItsOwnRowWhenTheRowsMove) {
    ui.start_typing("dw_1", 0, "name", "丙");
    ui.click("cb_1");
    EXPECT_EQ(ui.rows("dw_1"), "2|乙|90; 1|丙|60");
}

// The click tries to leave the cell, which is when the text is checked. The refusal keeps the
// cursor in the first row and the old 60 in place.
TEST_F(Ui, ATextOfTheWrongTypeIsRefusedOnceAndTheCursorStays) {
    ui.start_typing("dw_1", 0, "score", "缺考");
    ui.click_cell("dw_1", 1, "name");
    EXPECT_EQ(said(), "“score”只能输入数字，不能是“缺考”。");
    EXPECT_EQ(list.current(), 0);
    EXPECT_EQ(ui.rows("dw_1"), "1|甲|60; 2|乙|90");
}

TEST_F(Ui, AFrozenColumnStaysInViewWhileTheOthersScroll) {
    list.freeze_first_column();
    ui.click_cell("dw_1", 0, "score");
    // The frozen column is a second table view inside the grid's own, shown while the real column
    // is scrolled away.
    const auto &frozen = *list.widget().findChild<QTableView *>();
    ASSERT_TRUE(frozen.isVisible());
    EXPECT_EQ(frozen.indexAt({5, 30}).data().toString(), "2");
    ui.click_cell("dw_1", 0, "id");
    EXPECT_FALSE(frozen.isVisible());
}

// Of a column that is partly out of view, scrolled within its grid or beyond the window's edge, the heading stands over
// the part that shows.
TEST_F(Ui, AHeadingStaysInViewOverItsColumn) {
    GridView &beyond = window.grid("dw_2", {2700, 0, 1000, 400},
                                   {.columns = {{.name = "a", .width = 100}, {.name = "总分", .width = 800}}});
    Group{beyond}.show();
    static_cast<QTableView &>(list.widget()).horizontalScrollBar()->setValue(40);
    // The first grid is scrolled within itself, the second runs past the window's edge.
    for (const GridView *grid : {&list, &beyond}) {
        const QHeaderView &headings = *static_cast<QTableView &>(grid->widget()).horizontalHeader();
        const QImage painted = headings.viewport()->grab().toImage();
        const int last = headings.count() - 1;
        // The heading's rectangle cut down to what is really on screen; visibleRegion also takes
        // account of clipping by the parents.
        const QRect shown =
            QRect(headings.sectionViewportPosition(last), 0, headings.sectionSize(last), painted.height()) &
            headings.viewport()->visibleRegion().boundingRect();
        ASSERT_GT(shown.left(), 0);
        // Counts dark pixels as text, leaving out two at either side so that the lines between
        // headings do not count.
        int ink = 0;
        for (int x = shown.left() + 2; x < shown.right() - 2; ++x)
            for (int y = 0; y < painted.height(); ++y) ink += qGray(painted.pixel(x, y)) < 90;
        EXPECT_GT(ink, 0);
    }
}

// Out of view until the cursor or the editor comes to it.
TEST_F(Ui, TheWindowScrollsToTheCellThatTheUserWorksOn) {
    // The three columns need 1200 of the grid's 1300, so scrolling the grid would not help; the
    // window itself has to scroll.
    GridView &wide =
        window.grid("dw_2", {2000, 0, 1300, 400},
                    {.columns = {{.name = "a", .width = 400}, {.name = "b", .width = 400}, {.name = "c", .width = 400}},
                     .editable = true});
    wide.append();
    Group{wide}.show();
    auto &table = static_cast<QTableView &>(wide.widget());
    const auto last_cell = [&table] { return table.visualRect(table.model()->index(0, 2)); };
    // Without this the later check could pass with nothing having scrolled.
    ASSERT_FALSE(shows_wholly(*table.viewport(), last_cell()));
    ui.click_cell("dw_2", 0, "a");
    ui.press(Qt::Key_Tab);
    ui.press(Qt::Key_Tab);
    EXPECT_TRUE(shows_wholly(*table.viewport(), last_cell()));

    // The cursor stays on the last cell while the window scrolls away from it, so the opening
    // editor has to bring it back.
    window.findChild<QScrollArea *>()->horizontalScrollBar()->setValue(0);
    ASSERT_FALSE(shows_wholly(*table.viewport(), last_cell()));
    ui.press(Qt::Key_7);
    ASSERT_TRUE(qobject_cast<QLineEdit *>(window.focusWidget()));
    EXPECT_TRUE(shows_wholly(*window.focusWidget()));
}

// All of it, wrapped as the label wraps it.
bool shows_whole_text(const QLabel &label) {
    const QRect room = label.contentsRect();
    // The height of 10000 leaves room for any wrapping, so the result is what the text needs and
    // can be compared with what the label has.
    const QRect needed = label.fontMetrics().boundingRect(room.x(), room.y(), room.width(), 10000,
                                                          label.wordWrap() ? Qt::TextWordWrap : 0, label.text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

TEST_F(Ui, EachKindOfBoxShowsItsWholeTextWithinTheScreen) {
    std::vector<std::string> cut;
    while_shown = [&cut] {
        // Runs while each box is open and collects the texts that are cut off or whose box leaves
        // the screen.
        const auto &box = *qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box.screen()->availableGeometry().contains(box.frameGeometry())) cut.push_back(box.text().toStdString());
        for (const QLabel *label : box.findChildren<QLabel *>())
            if (!label->text().isEmpty() && !shows_whole_text(*label)) cut.push_back(label->text().toStdString());
    };
    run_command([] {
        ask("提示", "是否对2026级七年级对象执行编班？", Default::ok);
        ask_with_warning("提示", "是否导出2026级七年级全部信息到excel？",
                         "文件“2026级七年级(总分高到低).xls”已经存在。");
        warn("提示", "数据导入失败！\n文件不是 Excel 工作簿，请先用 Excel 或 WPS 将它另存为 .xls 格式。");
        // Eleven characters twelve times make 132, enough to need wrapping.
        notify("提示", QString("对象名重复，不能添加！").repeated(12));
        notify("提示信息", "存盘成功！");
    });
    EXPECT_THAT(cut, IsEmpty());
    // Makes sure that the check above saw five boxes and did not pass for want of any.
    EXPECT_EQ(boxes.size(), 5);
}

// The box takes the focus from the field and gives it back. Neither may run the handlers, so the
// log has one enter for both texts and one leave when the second field is used.
TEST_F(Ui, ABoxIsNoFocusChangeOfAField) {
    first.on_enter = [this] { log += "enter "; };
    first.on_leave = [this] { log += "leave "; };
    ui.type("sle_1", "a");
    run_command([] { notify("", ""); });
    ui.type("sle_1", "b");
    ui.type("sle_2", "c");
    EXPECT_EQ(log, "enter leave ");
}

TEST_F(Ui, PostedEventsWaitForTheirHandlerAndDieWithTheirWindow) {
    window.worker("cb_2", "", [this] { log += "posted "; });
    // This click comes while the box is open and must have no effect: sorting would have put id 2
    // first, yet row 0 still shows 1.
    while_shown = [this] { sort.click(); };
    run_command([this] {
        desktop().post_click("w_gbttcx", "cb_2");
        notify("", "");
        log += "ended ";
    });
    settle();
    EXPECT_EQ(log, "ended posted ");
    EXPECT_EQ(list.text(0, "id"), "1");

    run_command([] {
        desktop().post_click("w_gbttcx", "cb_2");
        // The click is still waiting when its window is replaced, and must not reach the new one.
        // From here on the fixture's references to the window and its controls belong to the old
        // window; ui finds the new one by name.
        desktop().reopen("w_gbttcx");
    });
    settle();
    EXPECT_EQ(log, "ended posted ");
    EXPECT_TRUE(ui.is_open());

    // The old function would click the sort button of the window that is gone as soon as the next
    // box opens.
    while_shown = {};
    run_command([] { desktop().post_click("w_gbttcx", "cb_nosuch"); });
    EXPECT_EQ(said(), "窗口“w_gbttcx”中没有“cb_nosuch”按钮。");
}

TEST_F(Ui, AnUnexpectedErrorIsShownAndRolledBack) {
    run_command([] {
        sqlca.execute("DELETE FROM userinfo");
        // SQLite can take an unknown name in double quotes for a string; the expected message
        // shows that here it is an error. The count of 1 proves the deletion before it was undone.
        sqlca.select("SELECT \"nosuch\" FROM userinfo");
    });
    EXPECT_EQ(said(), "no such column: nosuch");
    EXPECT_EQ(sqlca.select_value("SELECT count(*) FROM userinfo"), 1);
}

TEST_F(Ui, ACommitThatFailsIsAFailedSave) {
    store("CREATE TABLE parent (id INTEGER PRIMARY KEY)");
    // A deferred key is checked at commit, so the insert itself succeeds and the commit fails for
    // want of a parent row 1.
    store("CREATE TABLE child (id REFERENCES parent DEFERRABLE INITIALLY DEFERRED)");
    // SQLite's enforcement of foreign keys is set for each connection, so it is switched on for
    // the one that saves.
    sqlca.select("PRAGMA foreign_keys = ON");
    EXPECT_FALSE(save_and_report(sqlca, [] { sqlca.execute("INSERT INTO child VALUES (1)"); }));
    EXPECT_EQ(said(), "存盘失败！");
    EXPECT_TRUE(sqlca.select("SELECT * FROM child").empty());
}

} // namespace
