#pragma once

#include "batches/batch_steps.h"
#include "data/definitions.h"

// The batches that the subject rows name, newest first. Argument: a pattern of the name.
Definition d_finddxm();

// A batch window that no command opens. It keeps no batch table: a batch is the subject rows with its name and stamp.
// Names are typed into the list, and nothing is written before "保存".
class w_xkm : public Window {
public:
    w_xkm();

private:
    // A row of the list, known by what typing cannot change.
    struct Identity {
        Value stored_name; // null for the row that has not been saved yet
        Value stamp;

        bool operator==(const Identity &) const = default;
    };

    void on_open() override;
    void list_all() { dw_2.retrieve({"%"}); }
    Identity identity(int row) const { return {dw_2.stored(row, "x_dxm"), dw_2.at(row, "x_date")}; }
    std::optional<int> find_row(const Identity &batch) const;

    void choose(int row);
    void new_batch();
    void delete_batch();
    bool is_deleted(const Identity &batch) const;
    void save();
    void require_unchanged_elsewhere(const std::optional<Identity> &ticked) const;
    bool names_are_sound() const;
    void keep_names_of_unlisted();
    void send_students() const;
    void start_assignment();
    void add_subject_row();
    void delete_subject_row();

    GridView &dw_2 = grid("dw_2", {146, 84, 914, 1380}, d_finddxm());         // the batches
    GridView &dw_3 = grid("dw_3", {1166, 84, 686, 1380}, d_kminfoobjectxz()); // the ticks
    Grid &dw_1 = work_grid("dw_1", d_kmxz());                                 // the selected batch's subject rows
    Grid &dw_4 = work_grid("dw_4", d_delete());                               // a batch's students
    Grid &dw_6 = work_grid("dw_6");

    QGroupBox &gb_1 = frame("gb_1", {37, 1476, 1883, 188});
    Button &cb_2 = button("cb_2", "新建对象", {119, 1544, 334, 100}, [this] { new_batch(); });
    Button &cb_9 = button("cb_9", "删除对象", {457, 1544, 334, 100}, [this] { delete_batch(); });
    Button &cb_4 = button("cb_4", "保存", {795, 1544, 334, 100}, [this] { save(); });
    Button &cb_6 = button("cb_6", "执行编班", {1134, 1544, 334, 100}, [this] { start_assignment(); });
    Button &cb_5 = button("cb_5", "退出", {1472, 1544, 334, 100}, [this] { close(); });

    Field &sle_2 = unseen<Field>("sle_2"); // the text to find
    Worker &cb_8 = worker("cb_8", "查找对象", [this] { dw_2.retrieve({"%" + sle_2.text() + "%"}); });
    Worker &cb_3 = worker("cb_3", "添加科目", [this] { add_subject_row(); });
    Worker &cb_7 = worker("cb_7", "删除科目", [this] { delete_subject_row(); });
    Worker &cb_1 = worker("cb_1", "none");

    std::optional<Identity> selected;
    SeenSubjects seen; // of the selected batch
    // Batches that a save here took off the list, while their students still carry their names: a new batch under
    // such a name would take the students over.
    std::vector<Identity> off_the_list;
    // Batches whose deletion was chosen without the question, for they had no students then.
    std::vector<Identity> deleted_unasked;
};
