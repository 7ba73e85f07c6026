/*
 * Builds the results window's lists and statistics in one shared grid. Student lists take their
 * last columns from the batch's subjects, read through dw_7; head counts come from a query and are
 * appended as rows that must match the layout's column order. Ethnic groups take an extra step:
 * note_ethnic_groups registers them and leaves the ones to show in vorq.mz.
 */
#include "results/reports.h"

#include "data/vocabulary.h"
#include "distribution/statistics_grids.h"
#include "distribution/stored_students.h"

namespace {

const QStringList personal_columns = {"学号",     "姓名",     "班级",     "性别",   "民族",
                                      "政治面貌", "出生年月", "家庭地址", "监护人", "监护人联系方式",
                                      "籍贯",     "是否走读", "来源学校"};

} // namespace

Batch Reports::read_subjects() {
    const Batch batch = read_batch(batch_name, dw_7);
    make_current(batch);
    return batch;
}

bool Reports::list_students(const StudentFilter &filter, const QString &sort) {
    const Batch batch = read_subjects();
    const QStringList columns = personal_columns + QStringList{"总分"} + batch.subjects;
    return build_student_list(shown, batch, {.columns = columns_named(columns), .sort = sort}, filter);
}

bool Reports::show_students() {
    // The order follows the choice made for the export: 1 sorts by 总分 descending, any other value
    // by 学号 ascending.
    if (!list_students({}, vorq.dcflag == 1 ? "总分 D" : "学号 A")) return false;
    shown.freeze_first_column();
    return true;
}

bool Reports::show_students_by_class() {
    const Batch batch = read_subjects();
    const QStringList columns = personal_columns + batch.subjects + QStringList{"总分"};
    return build_student_list(shown, batch, {.columns = columns_named(columns), .sort = "班级 A,总分 D"});
}

bool Reports::show_matching_students() {
    return list_students(student_query(), "学号 A");
}

bool Reports::show_balance() {
    return show_class_statistics(shown, dw_4, read_subjects());
}

void Reports::fill_aggregates() {
    const Batch batch = read_subjects();
    show_aggregates(dw_4, batch, sum_up_classes(StoredStudents(batch).students), SubjectColumns::before_totals);
}

bool Reports::show_political_statuses() {
    Definition layout{.table = "allnewinfo", .columns = columns_named(QStringList{"班级"} + political_statuses)};
    // Every column, 班级 included, borrows 总人数 as its source; the class and its counts come from the
    // rows appended below.
    for (Column &column : layout.columns) column.source = "总人数";
    if (!build_grid(shown, std::move(layout), {"错误信息11!", "错误信息12!"})) return false;
    for (const Record &row : head_count_rows(count_heads(batch_name, "政治面貌"), political_statuses))
        shown.append(row);
    return true;
}

HeadCounts Reports::count_ethnic_groups() const {
    HeadCounts counts = count_heads(batch_name, "民族");
    count_as(counts, "空族", no_ethnic_group); // the heading of that column can only have been meant so
    return counts;
}

bool Reports::register_ethnic_groups() {
    return note_ethnic_groups(largest_first(count_ethnic_groups()));
}

bool Reports::show_ethnic_groups() {
    if (!show_balance()) return false;
    HeadCounts counts = count_ethnic_groups();
    if (!note_ethnic_groups(largest_first(counts))) return false;
    QStringList groups;
    for (const mzstru &group : vorq.mz)
        if (!group.mzmc.isEmpty()) groups += group.mzmc;
    if (!build_ethnicity_grid(groups)) return false;
    // no_ethnic_group joins the list only now, after the layout was built, so that its count falls
    // under the closing 空族. With groups A and B, a row holds the class, A, B and no_ethnic_group.
    for (const Record &row : head_count_rows(counts, groups << no_ethnic_group)) shown.append(row);
    return true;
}

bool Reports::note_ethnic_groups(const std::vector<mzstru> &groups) {
    dw_2.clear();
    // register_ethnic_group looks names up in this grid first, so a fresh list spares known groups
    // a write.
    dw_3.retrieve();
    for (const auto &[name, heads] : groups) {
        dw_2.append({name, heads});
        if (!name.isEmpty() && !register_ethnic_group(dw_3, name)) return false;
    }
    // Set only once every named group has passed registration; after a failure vorq.mz and
    // vorq.mzs keep their former values, while dw_2 holds the groups up to the failed one.
    vorq.mz = groups;
    std::erase_if(vorq.mz, [](const mzstru &group) { return group.mzmc == no_ethnic_group; });
    vorq.mzs = static_cast<int>(vorq.mz.size());
    return true;
}

bool Reports::build_ethnicity_grid(const QStringList &groups) {
    const Definition layout = ethnicity_layout(groups);
    sle_1.setText(layout.select());
    return build_grid(shown, layout, {"提示", "错误信息32!", "请选择相应对象后才能查询到数据"});
}
