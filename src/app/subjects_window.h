#pragma once

#include "platform/ui/window.h"

// The subject catalogue, by number.
Definition d_kminfo();
// The subjects that some batch uses.
Definition d_definekepd();

// The subject catalogue. Each subject is also a score column of the student table.
class w_kmdefine : public Window {
public:
    w_kmdefine();

private:
    void on_open() override { reload(); }
    void reload();
    bool is_in_use(int row) const;
    bool may_change(int row);
    void add_subject();
    void delete_subject();
    void save();
    bool has_no_repeats() const;
    void refuse_stored_repeats();
    void give_score_column(int row);

    GridView &dw_1 = grid("dw_1", {140, 100, 960, 1436}, d_kminfo());
    Button &cb_1 = button("cb_1", "添加科目", {1234, 100, 402, 100}, [this] { add_subject(); });
    Button &cb_2 = button("cb_2", "删除选定", {1234, 260, 402, 100}, [this] { delete_subject(); });
    Button &cb_3 = button("cb_3", "保存", {1234, 420, 402, 100}, [this] { save(); });
    Button &cb_4 = button("cb_4", "退出", {1234, 580, 402, 100}, [this] { close(); });
    Grid &dw_2 = work_grid("dw_2", d_definekepd());
};
