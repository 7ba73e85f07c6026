/*
 * Judges the examinees as the table would hold them after the list is sent. row_without_batch asks
 * the register about the pending rows; the two clash functions go through the batches concerned
 * and pass the examinees that after_update yields to first_clash. They differ only in which rows
 * count: Checked::written leaves out rows that are on show but would not be written.
 */
#include "exam/clash_check.h"

#include "exam/clashes.h"
#include "exam/stamped_batch.h"

#include <map>

namespace exam {
namespace {

enum class Checked { listed_or_written, written };

std::optional<ListedObjection> clash_in_batch(const Grid &list, const QString &batch, Checked checked) {
    const int batch_column = list.position("考试对象名");
    std::vector<Prospect> examinees;
    std::vector<std::optional<int>> rows;
    for (const auto &[values, row, is_written] : list.after_update("考试对象名 = ?", {batch})) {
        if (values[batch_column].text() != batch) continue; // moved to another batch
        examinees.push_back({examinee_in(list, values), is_written || (row && checked == Checked::listed_or_written)});
        // Kept in step with examinees, so that a position in a clash leads back to the list: if
        // row 4 clashes with a stored examinee not on show, only 4 is reported.
        rows.push_back(row);
    }
    const auto clash = first_clash(examinees);
    if (!clash) return {};
    ListedObjection listed{clash->notice, {}};
    for (const int at : {clash->first_row, clash->second_row})
        if (rows[at]) listed.rows.push_back(*rows[at]);
    return listed;
}

std::optional<ListedObjection> first_clash_of_batches(const Grid &list, const QString &batch, Checked checked) {
    // The given batch comes first, so its clash is reported before one in another batch.
    QStringList batches = QStringList{batch} + list.texts("考试对象名");
    batches.removeDuplicates();
    batches.removeAll(QString());
    for (const QString &named : batches)
        if (auto clash = clash_in_batch(list, named, checked)) return clash;
    return {};
}

} // namespace

std::optional<ListedObjection> row_without_batch(const Grid &list) {
    std::map<QString, bool> registered;
    for (const int row : list.rows()) {
        if (!list.is_pending(row)) continue;
        // The register is asked once for each name: 200 pending rows of one batch cause one
        // question.
        const auto [batch, is_unasked] = registered.try_emplace(list.text(row, "考试对象名"));
        if (is_unasked) batch->second = is_registered(batch->first);
        if (batch->second) continue;
        const QString &name = batch->first;
        return ListedObjection{
            name.isEmpty() ? "考试对象名为空，不能保存！" : "考试对象“" + name + "”不存在，不能保存！", {row}};
    }
    return {};
}

std::optional<ListedObjection> clash_on_sending(const Grid &list, const QString &batch) {
    return first_clash_of_batches(list, batch, Checked::listed_or_written);
}

std::optional<ListedObjection> clash_on_writing(const Grid &list, const QString &batch) {
    return first_clash_of_batches(list, batch, Checked::written);
}

} // namespace exam
