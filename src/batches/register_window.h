/*
 * Declares a window whose state lives in four grids: the list and the ticks on show, and two work
 * grids with the selected batch's rows. Selecting a batch fills the work grids first and derives
 * the ticks from them. Saving, renaming and deleting pass their changes to save_changes(), which
 * stores three of the grids together; the ticks reach the database only as subject rows.
 */
#pragma once

#include "batches/batch_steps.h"
#include "data/definitions.h"

// The batch register: adds, renames and deletes class-assignment batches, and chooses their subjects.
// The highlighted row is the selected batch; dxm, the current row and the other grids follow it.
class w_newbbdx : public Window {
public:
    w_newbbdx();

private:
    void on_open() override;
    // Another window may have changed dxm meanwhile; the grids stay as they are.
    void on_open_again() override { publish_selection(); }

    std::optional<int> publish_selection() const;
    // Also empty, after a notice, when the selected row has no name, so callers can rely on a name
    // in dxm.
    std::optional<int> require_selection() const;
    void select(int row);
    void select_newest();
    void read_contents(int row);
    void reload_list();

    void open_panel(const Group &form, Field &name, const QString &text);
    void close_panel();
    // A hidden field passes unchecked. A name of 26 characters brings a notice, and the field goes
    // back to the selected batch's name.
    bool check_length(Field &name) const;
    void add_batch();
    void begin_rename();
    void rename_batch();

    void save();
    void delete_batch();
    void start_assignment();
    // On true the list has been read again and dxm cleared, so row numbers taken before the call
    // no longer hold.
    bool save_changes(const Handler &change, const QString &success, const QString &failure);
    void refuse_taken_names() const;

    GridView &dw_1 = grid("dw_1", {78, 60, 1010, 1400}, d_newdxm());          // the batches
    GridView &dw_3 = grid("dw_3", {1118, 60, 651, 1400}, d_kminfoobjectxz()); // the ticks
    Grid &dw_2 = work_grid("dw_2", d_kmxz());                                 // the selected batch's subject rows
    Grid &dw_4 = work_grid("dw_4", d_delete());                               // and its students
    // Replaced only in select(), along with the ticks, so that a save compares the stored subjects
    // with those the ticks came from.
    SeenSubjects seen_subjects;                                               // of the selected batch

    QGroupBox &gb_1 = frame("gb_1", {78, 1480, 1691, 204});
    Button &cb_1 =
        button("cb_1", "新建对象", {112, 1552, 320, 100}, [this] { open_panel(new_name_form, sle_1, prompt); });
    Button &cb_2 = button("cb_2", "删除", {448, 1552, 226, 100}, [this] { delete_batch(); });
    Button &cb_3 = button("cb_3", "更改", {690, 1552, 226, 100}, [this] { begin_rename(); });
    Button &cb_4 = button("cb_4", "保存", {932, 1552, 226, 100}, [this] { save(); });
    Button &cb_5 = button("cb_5", "执行编班", {1174, 1552, 320, 100}, [this] { start_assignment(); });
    Button &cb_6 = button("cb_6", "退出", {1510, 1552, 226, 100}, [this] { close(); });
    // Must stay below the buttons: members are initialised in the order of declaration, and the
    // group is built from these references.
    Group button_row{cb_1, cb_2, cb_3, cb_4, cb_5, cb_6};
    Group batch_buttons{cb_1, cb_2, cb_3, cb_5};

    static constexpr const char *prompt = "请输入新的对象名", *first_prompt = "请输入新建对象名";
    static constexpr const char *add_refused = "对象名重复，不能添加！",
                                *rename_refused = "对象名重复，不能更改，请重新输入更改对象！";
    QGroupBox &gb_2 = frame("gb_2", {78, 1684, 1691, 204});
    Field &sle_1 = field("sle_1", {112, 1756, 713, 100}, first_prompt); // the name of a new batch
    Field &sle_2 = field("sle_2", {112, 1756, 713, 100}, prompt);       // a batch's new name
    Button &cb_7 = button("cb_7", "确认新建", {846, 1756, 334, 100}, [this] { add_batch(); });
    Button &cb_8 = button("cb_8", "确认更改", {846, 1756, 334, 100}, [this] { rename_batch(); });
    Button &cb_11 = button("cb_11", "取消", {1193, 1756, 215, 100}, [this] { close_panel(); });
    // Both forms share the frame, the cancel button and the same place. The button row is disabled
    // while one is open, so the other cannot be opened over it.
    Group new_name_form{gb_2, sle_1, cb_7, cb_11};
    Group rename_form{gb_2, sle_2, cb_8, cb_11};

    // Fired by open_panel(); close_panel() fires the next one to undo it.
    Worker &cb_9 = worker("cb_9", "clock", [this] { button_row.disable(); });
    Worker &cb_10 = worker("cb_10", "unclock", [this] { button_row.enable(); });
    Worker &cb_12 = worker("cb_12", "1235lock", [this] { batch_buttons.disable(); });
    Worker &cb_13 = worker("cb_13", "1235unlock", [this] { batch_buttons.enable(); });
    Worker &cb_14 = worker("cb_14", "retrve", [this] { select_newest(); });
};
