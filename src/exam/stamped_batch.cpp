/*
 * Reads a batch's stamp from the register and later tells whether the same name still carries that
 * stamp.
 */
#include "exam/stamped_batch.h"

#include "data/variables.h"

namespace exam {

StampedBatch stamped(const QString &name) {
    // max() yields a row even when no batch matches, and its value is then null.
    return {name, sqlca.select_value("SELECT max(exam_date) FROM exam_dxm WHERE exam_dxm = ?", {name})};
}

bool is_registered(const QString &batch) {
    return sqlca.finds_row("SELECT 1 FROM exam_dxm WHERE exam_dxm = ?", {batch});
}

QString no_longer_registered(const QString &batch) {
    return "考试对象“" + batch + "”已经不存在，请重新打开考场安排界面。";
}

std::optional<QString> vanished(const StampedBatch &batch) {
    if (batch.name.isEmpty()) return {};
    // IS also matches a null stamp with a null date, which = would not.
    if (sqlca.finds_row("SELECT 1 FROM exam_dxm WHERE exam_dxm = ? AND exam_date IS ?", {batch.name, batch.stamp}))
        return {};
    return no_longer_registered(batch.name);
}

} // namespace exam
