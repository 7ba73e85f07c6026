/*
 * Checks which fault is reported first before a save and before a distribution. fault_after()
 * starts from five valid rows, applies the changes of a case and returns the message followed by
 * the zero-based indices of the rows at fault. The messages name rows by key, 101 to 105, so index
 * 1 goes with key 102.
 */
#include "roster/row_checks.h"

#include <gtest/gtest.h>

namespace {

struct Change {
    int row;
    Value RosterRow::*field;
    Value value;
};

std::string fault_after(const std::vector<Change> &changes,
                        const std::function<std::optional<RowFault>(const std::vector<RosterRow> &)> &check) {
    std::vector<RosterRow> rows;
    // The name is a single space, which both checks accept; the cases below use null or empty text
    // for a missing one.
    for (int i = 0; i < 5; ++i) rows.push_back({101 + i, 430102200808081230 + i, " ", "高一", "男", "空"});
    for (const auto &[row, field, value] : changes) rows[row].*field = value;
    const auto fault = check(rows);
    if (!fault) return "";
    std::string text = fault->text.toStdString();
    for (const int row : fault->rows) text += " " + std::to_string(row);
    return text;
}

TEST(RowChecks, ReportTheFirstFaultInOrder) {
    const auto number = &RosterRow::number, name = &RosterRow::name, gender = &RosterRow::gender,
               group = &RosterRow::ethnic_group;
    // The order matters where a case has several faults: before a save, 民族 comes ahead of the
    // number. A number of 0 counts as missing, so two zeros are no repeat. With 7 in rows 0, 3 and
    // 4 and 8 in rows 1 and 2, the pair that starts earliest is reported, 0 and 3.
    const struct {
        std::vector<Change> changes;
        const char *before_save, *before_distribution;
    } cases[] = {
        {{}, "", ""},
        {{{1, group, "3.5"}, {1, number, {}}}, "民族不能是数字！ 1", "主键是102行学号为空，请校正！ 1"},
        {{{1, group, ""}}, "民族不能不填写，如果没有请填写‘空’！ 1", ""},
        {{{1, number, 0}, {2, number, 0}}, "主键是102行学号为空，请校正！ 1", "主键是102行学号为空，请校正！ 1"},
        {{{0, number, 7}, {1, number, 8}, {2, number, 8}, {3, number, 7}, {4, number, 7}},
         "主键是101行与104行学号相同！ 0 3",
         "主键是101行与104行学号相同！ 0 3"},
        {{{1, number, 7}, {4, number, 7}, {1, name, ""}},
         "主键是102行与105行学号相同！ 1 4",
         "主键是102行姓名为空，请校正！ 1"},
        {{{3, name, {}}, {2, gender, {}}}, "性别不空！ 2", "主键是104行姓名为空，请校正！ 3"},
        {{{4, gender, "男 "}}, "性别必须是男或女！ 4", ""},
        {{{0, &RosterRow::batch, ""}, {0, gender, {}}}, "对象名不能为空！ 0", ""},
    };
    for (const auto &[changes, before_save, before_distribution] : cases) {
        // The lambda is needed because this check also takes the unlisted students, so its bare
        // name does not fit a function of one argument.
        EXPECT_EQ(fault_after(changes, [](const auto &rows) { return first_fault_before_save(rows); }), before_save);
        EXPECT_EQ(fault_after(changes, first_fault_before_distribution), before_distribution);
    }
}

TEST(RowChecks, ANumberMayNotRepeatAnUnlistedStudentsThoughTheirOwnRepeatsAreOld) {
    // The second case follows the listed rows: row 1 matches 903 and is reported ahead of row 3,
    // which matches 902. In the third, a repeat within the list comes before one with an unlisted
    // student.
    const struct {
        std::vector<Change> changes;
        std::vector<UnlistedStudent> unlisted;
        const char *fault;
    } cases[] = {
        {{}, {{901, 7}, {902, 7}, {903, Value()}}, ""},
        {{}, {{901, 7}, {902, 430102200808081233}, {903, 430102200808081231}}, "主键是102行与903行学号相同！ 1"},
        {{{4, &RosterRow::number, 430102200808081231}},
         {{901, 430102200808081231}},
         "主键是102行与105行学号相同！ 1 4"},
    };
    for (const auto &[changes, unlisted, fault] : cases) {
        const auto check = [&](const auto &rows) { return first_fault_before_save(rows, unlisted); };
        EXPECT_EQ(fault_after(changes, check), fault);
    }
}

} // namespace
