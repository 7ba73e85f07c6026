#include "exam/clash_check.h"

#include "exam/clashes.h"

namespace exam {
namespace {

std::optional<ListedClash> clash_in_batch(const Grid &list, const QString &batch) {
    const int batch_column = list.position("考试对象名");
    std::vector<Prospect> examinees;
    std::vector<std::optional<int>> rows;
    for (const auto &[values, row, is_written] : list.after_update("考试对象名 = ?", {batch})) {
        if (values[batch_column].text() != batch) continue; // moved to another batch
        examinees.push_back({examinee_in(list, values), is_written});
        rows.push_back(row);
    }
    const auto clash = first_clash(examinees);
    if (!clash) return {};
    ListedClash listed{clash->notice, {}};
    for (const int at : {clash->first_row, clash->second_row})
        if (rows[at]) listed.rows.push_back(*rows[at]);
    return listed;
}

} // namespace

std::optional<ListedClash> clash_on_sending(const Grid &list, const QString &batch) {
    QStringList batches = QStringList{batch} + list.texts("考试对象名");
    batches.removeDuplicates();
    batches.removeAll(QString());
    for (const QString &named : batches)
        if (auto clash = clash_in_batch(list, named)) return clash;
    return {};
}

} // namespace exam
