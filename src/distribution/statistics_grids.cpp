#include "distribution/statistics_grids.h"

#include "data/student_grid.h"
#include "data/variables.h"
#include "distribution/stored_students.h"

namespace {

const QStringList count_columns = {"班级", "男生人数", "女生人数", "总人数"}, total_columns = {"均平均分", "总分"};

Definition statistics_definition(const Batch &batch) {
    Definition definition{.table = "allnewinfo",
                          .columns = columns_named(count_columns + batch.subjects + total_columns)};
    definition.column("均平均分").shown_decimals = 2;
    return definition;
}

// Students without a class are counted, but have no averages.
int heads_to_average(const Classes::value_type &entry) {
    return entry.first ? entry.second.size : 0;
}

Record statistics_row(const Classes::value_type &entry) {
    const auto &[number, sums] = entry;
    const int heads = heads_to_average(entry), subjects = static_cast<int>(sums.subjects.size());
    Record row{number, sums.boys, sums.size - sums.boys, sums.size};
    for (const ScoreSum &subject : sums.subjects) row += subject.cut_average(heads);
    return row + Record{sums.total.average(heads * std::max(1, subjects)), sums.total.total()};
}

} // namespace

bool show_class_statistics(Grid &statistics, Grid &aggregates, const Batch &batch) {
    if (!build_grid(statistics, statistics_definition(batch))) return false;
    const Classes classes = sum_up_classes(StoredStudents(batch).students);
    show_aggregates(aggregates, batch, classes, SubjectColumns::after_totals);
    for (const auto &entry : classes) statistics.append(statistics_row(entry));
    vorq.bjs = statistics.count();
    return true;
}

void show_aggregates(Grid &aggregates, const Batch &batch, const Classes &classes, SubjectColumns place) {
    const auto in_order = [place](const auto &counts, const auto &totals, const auto &averages) {
        return place == SubjectColumns::after_totals ? counts + totals + averages : counts + averages + totals;
    };
    const QStringList names = in_order(count_columns, total_columns, batch.subjects);
    aggregates.create({.columns = columns_named(names, {ColumnType::number})});
    for (const auto &entry : classes) {
        const auto &[number, sums] = entry;
        Record averages;
        for (const ScoreSum &subject : sums.subjects) averages += subject.average(heads_to_average(entry));
        aggregates.append(in_order(Record{number, sums.with_gender, sums.with_gender, sums.size},
                                   Record{sums.total.average(heads_to_average(entry)), sums.total.total()}, averages));
    }
}

void search_widest_spread(const Grid &grid, const QStringList &subjects) {
    Averages values(grid.count());
    for (const int row : grid.rows())
        for (const QString &subject : subjects)
            values[row].push_back(grid.has_column(subject) ? grid.at(row, subject).number() : std::nullopt);
    publish_spread(widest_spread(values), subjects);
}

void publish_spread(const std::optional<Spread> &spread, const QStringList &subjects) {
    vorq.zdcj = spread ? spread->width : 0;
    if (!spread) return;
    vorq.maxkm = subjects[spread->subject];
    vorq.maxbj = spread->high;
    vorq.minbj = spread->low;
}
