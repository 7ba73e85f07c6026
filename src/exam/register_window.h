#pragma once

#include "exam/definitions.h"
#include "exam/renames.h"
#include "platform/ui/window.h"

namespace exam {

// The register of examination batches: adding, renaming and deleting them, together with their examinees.
class w_newksdx : public Window {
public:
    w_newksdx();

private:
    void on_open() override { reload(); }
    void on_close() override;
    void reload();
    void load_examinees(int row);
    void add_batch();
    void delete_batch();
    void save();
    // Read from the examinees as they are stored now.
    Destinations destinations() const;
    std::optional<QString> objection(const Destinations &moves) const;
    QStringList names_after_saving(const Grid &stored) const;
    bool holds_batch_read(const Grid &stored, const QString &name) const;

    GridView &dw_1 = grid("dw_1", {146, 80, 914, 1088}, d_newksdx());
    Button &cb_1 = button("cb_1", "添加考试对象", {1143, 92, 489, 92}, [this] { add_batch(); });
    Button &cb_2 = button("cb_2", "删除考试对象", {1143, 244, 489, 92}, [this] { delete_batch(); });
    Button &cb_3 = button("cb_3", "保存", {1143, 396, 489, 92}, [this] { save(); });
    Button &cb_4 = button("cb_4", "返回", {1143, 548, 489, 92}, [this] { close(); });
    Grid &dw_2 = work_grid("dw_2", d_exam());    // the examinees of one batch
    Grid &dw_3 = work_grid("dw_3", d_newksdx()); // the batches as they are stored
    QStringList deleted_unasked;                 // since the last reading: batches that had no examinees then
};

} // namespace exam
