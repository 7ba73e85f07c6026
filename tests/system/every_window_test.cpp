/*
 * Checks what the program's windows have in common: size, captions, the Tab order, which window a
 * dialog belongs to, and the Enter and Escape keys. The tests walk tables of windows, with a trace
 * that names the one at fault, and close them before the next round. A Driver finds its window by
 * name at each call, so it still works after the window was closed and opened again. Boxes raised
 * on the way are collected through said, which also serves to discard earlier ones.
 */
#include "app/windows.h"
#include "support/window_test.h"

#include <QScreen>
#include <QScrollArea>
#include <QWindow>

namespace {

using EveryWindow = WindowTest;

// The test screen is 800 × 600, smaller than any in use, so that the large windows do not fit it.
TEST_F(EveryWindow, FitsTheScreenCutsNoCaptionAndCanBeWalkedWithTheKeyboard) {
    // A caption that shows the batch name has to find room for 25 wide characters.
    add_batch(*this, {QString(25, u'长'), nine_subjects});
    add_students(*this, {"学号"}, {{1}});
    for (const auto &[name, make] : window_table()) {
        SCOPED_TRACE(name.toStdString());
        const Driver driver = Driver(name).open();
        Window &window = driver.window();
        const QRect free = window.screen()->availableGeometry();
        // A scroll area directly under the window marks one that did not fit. Being too large on
        // one side is enough: content of 900 × 500 does not fit a free area of 800 × 600.
        EXPECT_TRUE(free.contains(window.frameGeometry()));
        // What fits stays as it was made.
        if (const auto *scrolled = window.findChild<QScrollArea *>({}, Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(free.contains(QRect({}, scrolled->widget()->size())));
        else
            EXPECT_TRUE(QRect(0, 0, 1366, 700).contains(window.rect()));

        std::set<QString> unreached;
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            // Looks at the panels' own controls and not at the inner parts of a control, such as a
            // table's viewport. Those without a size show nothing.
            if (!dynamic_cast<Panel *>(control->parentWidget()) || control->size().isEmpty()) continue;
            // Only the last line of a caption is measured: "a\nb" gives "b". A control without a
            // text property gives an empty string, which passes.
            const QString caption = control->property("text").toString().section('\n', -1);
            EXPECT_LE(control->fontMetrics().horizontalAdvance(caption), control->width()) << caption.toStdString();
            if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
                unreached.insert(control->objectName());
        }
        // There are just as many presses as controls to reach, so a stop made twice, or at a
        // control outside the set, leaves another name in it.
        for (size_t presses = unreached.size(); presses > 0; --presses) {
            // Within a table, Tab moves from cell to cell, so Ctrl+Tab is used to get out.
            driver.press(Qt::Key_Tab,
                         qobject_cast<QTableView *>(window.focusWidget()) ? Qt::ControlModifier : Qt::NoModifier);
            // Scrolled into view, if the window scrolls.
            if (window.focusWidget()->visibleRegion().isEmpty()) continue;
            unreached.erase(window.focusWidget()->objectName());
        }
        for (const QString &control : unreached) ADD_FAILURE() << control.toStdString() << " is out of reach";
        driver.close();
    }
    // Opening, walking through and closing the windows must not raise a message box.
    EXPECT_EQ(said(), "");
}

// Each is opened while its opener is open, while the opener closes and opens again, and without it.
TEST_F(EveryWindow, ADialogStaysAboveTheWindowThatWaitsForIt) {
    add_batch(*this, {"高一", {"语文"}});
    for (const auto &[dialog, opener] : {std::pair{"w_kephxz", "w_drdc"},
                                         {"w_allinfoquerytj", "w_drdc"},
                                         {"w_newksdx", "w_exam"},
                                         {"w_dcxx", "w_vorq"},
                                         {"w_ksdcxx", "w_queryexam"}}) {
        SCOPED_TRACE(dialog);
        const Driver waiting = Driver(opener).open(), above = Driver(dialog).open();
        // Asserted, because the next line uses the handle, which is null until the widget has a
        // native window.
        ASSERT_TRUE(above.window().windowHandle());
        EXPECT_EQ(above.window().windowHandle()->transientParent(), waiting.window().windowHandle());
        waiting.close();
        waiting.open();
        // A dialog may close together with its opener. One that stays has to belong to the window
        // as opened again.
        if (above.is_open()) {
            EXPECT_EQ(above.window().windowHandle()->transientParent(), waiting.window().windowHandle());
            above.close();
        }
        waiting.close();
        // Without its opener the dialog must still open, and belong to no window.
        EXPECT_EQ(Driver(dialog).open().window().windowHandle()->transientParent(), nullptr);
        Driver(dialog).close();
    }
    EXPECT_EQ(Driver("w_vorq").open().window().windowHandle()->transientParent(), nullptr);
}

TEST_F(EveryWindow, ADialogWhoseWindowHasClosedSaysSoAndHandsOverNothing) {
    // The tuple copies the fields, so before keeps its values whatever the click does to vorq.
    const auto handed_over = [] { return std::tuple(vorq.dcflag, vorq.ksdcflag, vorq.xh, vorq.name, vorq.querybj); };
    for (const auto &[dialog, opener, notice] : {std::tuple{"w_dcxx", "w_vorq", "编班结果界面已经关闭，不能导出！"},
                                                 {"w_allinfoquerytj", "w_drdc", "编班界面已经关闭，不能查询！"},
                                                 {"w_ksdcxx", "w_queryexam", "考场安排查询界面已经关闭，不能导出！"}}) {
        SCOPED_TRACE(dialog);
        // The dialog is opened while its window is there, and loses it only afterwards.
        const Driver waiting = Driver(opener).open(), answering = Driver(dialog).open();
        waiting.close();
        // Drops earlier texts, so that the notice is compared alone.
        said();
        const auto before = handed_over();
        answering.click("cb_1");
        EXPECT_EQ(said(), notice);
        EXPECT_EQ(handed_over(), before);
        EXPECT_FALSE(answering.is_open());
    }
}

TEST_F(EveryWindow, EnterAndEscapePressTheSmallDialogsButtons) {
    struct Dialog {
        const char *name, *focus, *enter, *escape; // an Escape without a button closes the dialog
    };
    for (const auto &[name, focus, enter, escape] : {Dialog{"w_kephxz", "sle_1", "cb_1", nullptr},
                                                     {"w_allinfoquerytj", "sle_1", "cb_1", nullptr},
                                                     {"w_dcxx", "rb_1", "cb_1", "cb_2"},
                                                     {"w_ksdcxx", "rb_1", "cb_1", "cb_2"}}) {
        SCOPED_TRACE(name);
        const Driver dialog(name);
        std::vector<std::string> pressed;
        const auto open = [&] {
            dialog.open();
            // Buttons are connected on each opening, as a dialog opened again may have new ones.
            // Recording them all also exposes a press of the wrong button.
            for (auto *button : dialog.window().findChildren<QPushButton *>())
                ::QObject::connect(button, &QPushButton::clicked,
                                   [&pressed, button] { pressed.push_back(button->objectName().toStdString()); });
        };
        open();
        EXPECT_EQ(dialog.window().focusWidget(), &dialog.control(focus));
        dialog.press(Qt::Key_Return);
        EXPECT_THAT(pressed, ElementsAre(enter));
        said();
        // Enter may have closed the dialog, and Escape needs it open.
        if (!dialog.is_open()) open();
        dialog.press(Qt::Key_Escape);
        EXPECT_FALSE(dialog.is_open());
        // The list was not emptied after Enter, so it holds both presses: for w_dcxx, cb_1 and
        // then cb_2.
        if (escape) {
            EXPECT_THAT(pressed, ElementsAre(enter, escape));
        }
    }
}

} // namespace
