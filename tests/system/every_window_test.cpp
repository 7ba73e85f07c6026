#include "app/windows.h"
#include "support/window_test.h"

namespace {

using EveryWindow = WindowTest;

TEST_F(EveryWindow, FitsTheSmallestScreenCutsNoCaptionAndCanBeWalkedWithTheKeyboard) {
    add_batch(*this, {QString(25, u'长'), nine_subjects});
    add_students(*this, {"学号"}, {{1}});
    for (const auto &[name, make] : window_table()) {
        SCOPED_TRACE(name.toStdString());
        const Driver driver = Driver(name).open();
        Window &window = driver.window();
        EXPECT_TRUE(QRect(0, 0, 1366, 700).contains(window.rect()));

        std::set<QString> unreached;
        for (const QWidget *control : window.findChildren<QWidget *>()) {
            if (!dynamic_cast<Panel *>(control->parentWidget()) || control->size().isEmpty()) continue;
            const QString caption = control->property("text").toString().section('\n', -1);
            EXPECT_LE(control->fontMetrics().horizontalAdvance(caption), control->width()) << caption.toStdString();
            if (control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
                unreached.insert(control->objectName());
        }
        for (size_t presses = unreached.size(); presses > 0; --presses) {
            driver.press(Qt::Key_Tab,
                         qobject_cast<QTableView *>(window.focusWidget()) ? Qt::ControlModifier : Qt::NoModifier);
            unreached.erase(window.focusWidget()->objectName());
        }
        for (const QString &control : unreached) ADD_FAILURE() << control.toStdString() << " is out of reach";
        driver.close();
    }
    EXPECT_EQ(said(), "");
}

} // namespace
