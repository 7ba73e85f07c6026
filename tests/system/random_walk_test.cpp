/*
 * Plays a random user against the real windows and checks the stored data and the grids after
 * every step. The test restocks the database at fixed intervals, lets step choose a window and an
 * action, then has check_invariants look for damage. Dialogs that come up during a step are
 * answered by while_shown, which draws from the same generator as the steps, so one seed drives
 * all the choices.
 */
#include "app/windows.h"
#include "support/window_test.h"

#include <QApplication>
#include <QFileDialog>

#include <random>

namespace {

// Clicks, types, answers and closes at random in whatever windows it can reach from the menu.
// VORQ_WALK_SEED and VORQ_WALK_STEPS choose another or a longer walk.
class RandomWalk : public WindowTest {
protected:
    RandomWalk() {
        vorq.username = "admin";
        vorq.paws = secret_hash;
        add_batch(*this, {"高一", nine_subjects.first(2)});
        students = path("学生.xls");
        // The list gets a lasting name of its own. QFile::rename does not overwrite, so the name
        // has to be free.
        QFile::rename(list_file(made_up_students(9, 2, 2)), students);
        examinees = list_file({{1, "01", "甲", "男", 1, 1}, {2, "02", "乙", "女", 1, 2}, {3, "03", "丙", "女", 2, 1}});
        // Draws new answers for each dialog: yes in three cases of four, and one of six files,
        // where the doubled entries make the two lists likelier than the export path or no file.
        while_shown = [this] {
            answers = {below(4) > 0};
            files = {one_of(QStringList{students, students, examinees, examinees, path("导出.xls"), ""})};
            const auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // Whatever file was drawn, saving goes to the export path, so that the walk never
            // writes over the lists it imports.
            if (dialog && !files[0].isEmpty() && dialog->acceptMode() == QFileDialog::AcceptSave)
                files = {path("导出.xls")};
            // An open dialog cannot take a missing file, such as the export path before anything
            // was exported; the empty list stands for no choice.
            if (dialog && dialog->acceptMode() == QFileDialog::AcceptOpen && !QFile::exists(files[0])) files = {};
        };
    }

    // Keeps the walk where there is something to break.
    void restock() {
        // Windows close before the tables are emptied, so that none goes on showing rows that are
        // gone.
        for (const auto &[name, make] : window_table()) desktop().close(name);
        for (const char *table : {"new_bbdx", "xkm_km", "allnewinfo", "exam_dxm", "exam"})
            store(QString("DELETE FROM ") + table);
        for (const char *name : {"高二", "高一"}) {
            add_batch(*this, {name, nine_subjects.first(2)});
            add_students(*this, {"学号", "性别", "班级", "总分", "语文"},
                         {{1, "男", 1, 90, 90}, {2, "女", 1, 80, 80}, {3, "男", 2, 70, 70}, {4, "女", 2, 60, 60}});
            store("INSERT INTO exam_dxm VALUES (?, '')", {name});
            // Class becomes room, and the seats differ within a room: students 1 and 2 of class 1
            // get numbers 11 and 12 and seats 2 and 1 in room 1.
            store("INSERT INTO exam (考试对象名, 学号, 性别, 考场号, 座号) SELECT 对象名, 10 + 学号, 性别, 班级, 1 + "
                  "学号 % 2 "
                  "FROM allnewinfo WHERE 对象名 = ?",
                  {name});
        }
        // The walk may have left this on an object that was just deleted.
        vorq.ksdx = "高一";
    }

    // Takes one action and returns. The rare ones are drawn first: the menu, closing the window, a
    // bare key; otherwise a control is used.
    void step() {
        std::vector<Window *> open;
        for (const auto &[name, make] : window_table())
            if (Window *window = desktop().find(name); window && name != "w_main") open.push_back(window);
        if (open.empty() || below(25) == 0) return use_menu();
        Window &window = *one_of(open);
        // Counted when a window is worked on, not when it merely opens.
        visited.insert(window.objectName());
        window.activateWindow();
        settle();
        if (below(60) == 0) return Driver(window.objectName()).close();
        if (below(6) == 0) return Driver(window.objectName()).press(one_of(keys));
        auto controls = window.findChildren<QWidget *>();
        // Leaves what a user could reach by mouse or keyboard.
        controls.removeIf([](const QWidget *control) {
            return !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus;
        });
        if (!controls.isEmpty()) use(Driver(window.objectName()), *one_of(controls));
    }

    // A name listed twice is twice as likely: two draws in eight.
    void use_menu() {
        Driver("w_main").open().choose_menu(
            one_of(QStringList{"m_新建编班对象", "m_新建编班对象", "m_lumet", "m_班级详细查询", "m_班级统计查询",
                               "m_用户定义", "m_科目定义", "m_版本信息"}));
    }

    // Chooses the action by the control's type and ignores types it does not know. A line edit
    // without a name is passed over, because the driver addresses controls by name.
    void use(const Driver &window, QWidget &control) {
        const QString name = control.objectName();
        if (const auto *table = qobject_cast<QTableView *>(&control)) {
            // below(0) would divide by zero, hence this test and the one for the empty list
            // further down.
            if (table->model()->rowCount() == 0) return;
            const int row = below(table->model()->rowCount()), column = below(table->model()->columnCount());
            if (table->isColumnHidden(column)) return;
            below(3) ? window.click_cell(name, row, column) : window.start_typing(name, row, column, one_of(texts));
        } else if (auto *list = qobject_cast<QComboBox *>(&control)) {
            if (list->count() > 0) list->setCurrentIndex(below(list->count()));
        } else if (qobject_cast<QAbstractButton *>(&control)) {
            window.click(name);
        } else if (qobject_cast<QLineEdit *>(&control) && !name.isEmpty()) {
            window.type(name, one_of(texts));
        }
        settle();
    }

    void check_invariants() {
        // The probe is a real delete, so it also empties bj_mz_new after each step.
        ASSERT_NO_THROW(store("DELETE FROM bj_mz_new")) << "a lock was left behind";
        // Each query selects offenders, so an empty result means the rule holds. Column names are
        // compared in lower case because SQLite ignores their case.
        for (const char *strays : {
                 "SELECT 对象名 FROM allnewinfo EXCEPT SELECT n_dxm FROM new_bbdx",
                 "SELECT x_dxm, x_date FROM xkm_km EXCEPT SELECT n_dxm, n_date FROM new_bbdx",
                 "SELECT n_dxm FROM new_bbdx GROUP BY 1 HAVING count(*) > 1",
                 "SELECT x_dxm, x_kmnew FROM xkm_km GROUP BY 1, 2 HAVING count(*) > 1",
                 "SELECT 学号 FROM allnewinfo WHERE 主键 IS NULL",
                 "SELECT lower(k_mc) FROM kcinfo EXCEPT SELECT lower(name) FROM pragma_table_info('allnewinfo')",
                 "SELECT lower(mzmc) FROM mzlist EXCEPT SELECT lower(name) FROM pragma_table_info('bj_mz_new')",
                 "SELECT u_mm FROM userinfo WHERE u_mm NOT LIKE '$argon2id$%'",
             })
            ASSERT_EQ(stored(strays), "") << strays;
        // Taking the boxes out empties the list, so a message is judged once, in the step that
        // showed it. Error boxes fail the walk unless their text starts with the one accepted
        // prefix.
        for (const Box &box : std::exchange(boxes, {}))
            ASSERT_FALSE(box.title.starts_with("错误信息") && !box.text.starts_with("主键是")) << box.text;
        for (const QWidget *widget : QApplication::allWidgets()) {
            const auto *table = qobject_cast<const QTableView *>(widget);
            const Window *window = table ? desktop().find(table->window()->objectName()) : nullptr;
            if (!window || table->objectName().isEmpty()) continue;
            const Grid &grid = window->find_grid(table->objectName());
            ASSERT_EQ(table->model()->rowCount(), grid.count());
            // Qt gives row -1 when there is no current cell, which the grid expresses as an empty
            // optional.
            ASSERT_EQ(table->currentIndex().row(), grid.current().value_or(-1));
            ASSERT_EQ(table->selectionModel()->selectedRows().size(), std::ssize(grid.highlighted()));
        }
    }

    // Gives 0 to bound - 1; bound must be positive. The name random means the member below, not
    // the C library's function.
    int below(qsizetype bound) { return static_cast<int>(random() % bound); }
    template <typename Choices>
    typename Choices::value_type one_of(const Choices &choices) {
        return choices[below(choices.size())];
    }

    // An unset or unreadable variable gives 0, so the default walk is the same each time.
    std::mt19937 random{static_cast<unsigned>(qEnvironmentVariableIntValue("VORQ_WALK_SEED"))};
    // Small numbers are repeated to be drawn more often. The rest strain the input: a number
    // beyond 64 bits, quotes and SQL wildcards, markup, a character of two UTF-16 units, a very
    // long text.
    const QStringList texts = {"1",
                               "1",
                               "2",
                               "2",
                               "3",
                               "0",
                               "-1",
                               "70000",
                               "99999999999999999999",
                               "1e308",
                               "85.15",
                               "",
                               " ",
                               "男",
                               "女",
                               "高一",
                               "总分",
                               "2008/8/8",
                               "a\"b'%_",
                               "<b>𠮷</b>",
                               "rowid",
                               QString(120, u'长')};
    const std::vector<Qt::Key> keys = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Right,  Qt::Key_PageDown,
                                       Qt::Key_Delete, Qt::Key_F2,      Qt::Key_7};
    QString students, examinees;
    std::set<QString> visited;
};

TEST_F(RandomWalk, BreaksNothing) {
    // The variable can lengthen the walk but not shorten it: 500 still gives 3000 steps.
    const int steps = std::max(3000, qEnvironmentVariableIntValue("VORQ_WALK_STEPS"));
    for (int taken = 0; taken < steps; ++taken) {
        if (taken % 300 == 0) restock();
        step();
        // A failed ASSERT in the helper merely returns from the helper; this wrapper makes it end
        // the test.
        ASSERT_NO_FATAL_FAILURE(check_invariants()) << "at step " << taken;
    }
    // Keeps a walk that got stuck in a few windows from passing.
    EXPECT_GE(visited.size(), 10);
}

} // namespace
