/*
 * Counts a batch's students by class and by one column's value in a single query, then turns the
 * nested map into grid rows or into totals over all classes. count_as can merge two values in
 * between.
 */
#include "results/head_counts.h"

#include "platform/db/sql.h"

#include <algorithm>

HeadCounts count_heads(const QString &batch, const QString &column) {
    const QString name = quoted(column);
    HeadCounts counts;
    // Counting the column rather than rows gives 0 for null values, but their group still comes
    // back, so a class without any value keeps its row.
    for (const Record &group : sqlca.select(
             "SELECT 班级, " + name + ", count(" + name + ") FROM allnewinfo WHERE 对象名 = ? GROUP BY 1, 2", {batch}))
        counts[group[0]][group[1]] = *group[2].whole();
    return counts;
}

void count_as(HeadCounts &counts, const Value &written, const Value &meant) {
    // With 2 under written and 5 under meant, a class ends with 7 under meant alone.
    for (auto &[class_number, heads] : counts)
        if (const auto entry = heads.extract(written)) heads[meant] += entry.mapped();
}

std::vector<Record> head_count_rows(const HeadCounts &counts, const QStringList &values) {
    std::vector<Record> rows;
    for (const auto &[class_number, heads] : counts) {
        Record &row = rows.emplace_back(Record{class_number});
        for (const QString &value : values) row += heads.contains(value) ? heads.at(value) : 0;
    }
    return rows;
}

std::vector<mzstru> largest_first(const HeadCounts &counts) {
    std::map<Value, qint64> totals;
    for (const auto &[class_number, heads] : counts)
        for (const auto &[value, count] : heads) totals[value] += count;
    std::vector<mzstru> groups;
    for (const auto &[value, count] : totals) groups.push_back({value.text(), count});
    // Equal counts keep the map's ascending order of values.
    std::ranges::stable_sort(groups, std::greater(), &mzstru::mzs);
    return groups;
}
