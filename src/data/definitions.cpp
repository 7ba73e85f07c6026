#include "data/definitions.h"

#include "data/variables.h"
#include "platform/grid/grid.h"

Definition d_newdxm() {
    return {.table = "new_bbdx",
            .columns = {{"n_dxm", "对象名"}, {"n_date", "N Date"}, {"n_id", "N Id"}},
            .key = {"n_dxm", "n_date", "n_id"},
            .sort = "n_date D"};
}

Definition d_kmxz() {
    return {
        .table = "xkm_km",
        .columns = {{"x_xh", "序号"}, {"x_id", "X Id"}, {"x_dxm", "对象名"}, {"x_kmnew", "科目"}, {"x_date", "X Date"}},
        .where = "x_dxm = ? AND x_kmnew <> ''",
        .key = {"x_xh", "x_id", "x_dxm", "x_kmnew", "x_date"}};
}

QStringList batch_names() {
    Grid batches(sqlca, d_newdxm());
    batches.set_sort({});
    batches.retrieve();
    return batches.texts("n_dxm");
}
