/*
 * Finds the first fault in a list of roster rows and words the messages about typed values. A
 * Checks object compares the student numbers once, when it is built; first_fault then runs the
 * chosen checks row by row and stops at the first hit. Saving and distribution differ in which
 * checks they pass and in what order. field_warning and type_hint work on a single column and need
 * no list.
 */
#include "roster/row_checks.h"

#include "data/vocabulary.h"
#include "platform/grid/claims.h"

namespace {

using Fault = std::optional<RowFault>;

class Checks {
public:
    using Check = Fault (Checks::*)(int row) const;

    // Listed rows go in first and unlisted students after them, so a position below rows.size() is
    // a listed row; repeat relies on this.
    Checks(const std::vector<RosterRow> &rows, const std::vector<UnlistedStudent> &unlisted) : rows(rows) {
        std::vector<RowClaims> numbers;
        for (const RosterRow &row : rows) numbers.push_back(number_claim(row.number, true));
        // Never compared with each other: a repeat among them is an old one, which this roster does not touch.
        for (const UnlistedStudent &student : unlisted) {
            numbers.push_back(number_claim(student.number, false));
            unlisted_keys.push_back(student.key);
        }
        twins = later_holders(numbers);
    }

    Fault first_fault(std::initializer_list<Check> checks) const {
        // Rows come before checks: a missing name in row 0 is reported ahead of a missing ethnic
        // group in row 1.
        for (int row = 0; row < std::ssize(rows); ++row)
            for (const Check check : checks)
                if (Fault fault = (this->*check)(row)) return fault;
        return {};
    }

    Fault ethnic_group(int row) const {
        const Value &group = rows[row].ethnic_group;
        if (group.is_empty()) return RowFault{RowFault::ethnic_group, "民族不能不填写，如果没有请填写‘空’！", {row}};
        if (group.number()) return RowFault{RowFault::ethnic_group, "民族不能是数字！", {row}};
        return {};
    }

    Fault number(int row) const {
        // An empty number, 0 and one that is not whole count alike as missing.
        if (rows[row].number.whole_or_zero() != 0) return {};
        return about_keys("行学号为空，请校正！", {row});
    }

    Fault repeat(int row) const {
        const auto &twin = twins[row];
        if (!twin) return {};
        const int other = twin->second_row, listed = static_cast<int>(rows.size());
        const bool is_listed = other < listed; // only the roster's own rows can be highlighted
        // With two listed rows, a second_row of 2 is the first unlisted student: 2 - 2 = 0.
        const Value &key = is_listed ? rows[other].key : unlisted_keys[other - listed];
        return about_keys("行与" + key.text() + "行学号相同！", is_listed ? std::vector{row, other} : std::vector{row});
    }

    Fault name(int row) const {
        if (!rows[row].name.is_empty()) return {};
        return about_keys("行姓名为空，请校正！", {row});
    }

    Fault batch(int row) const {
        if (!rows[row].batch.is_empty()) return {};
        return RowFault{RowFault::other, "对象名不能为空！", {row}};
    }

    Fault gender(int row) const {
        if (is_gender(rows[row].gender.text())) return {};
        return RowFault{RowFault::other, rows[row].gender.is_empty() ? "性别不空！" : "性别必须是男或女！", {row}};
    }

private:
    // faulty must not be empty: its first row supplies the key that opens the message.
    RowFault about_keys(const QString &text, const std::vector<int> &faulty) const {
        return {RowFault::identity, "主键是" + rows[faulty.front()].key.text() + text, faulty};
    }

    static RowClaims number_claim(const Value &number, bool is_listed) {
        // Without a whole number the row claims nothing, so two rows with empty numbers are no
        // repeat of each other.
        const auto whole = number.whole();
        return {whole ? QStringList{QString::number(*whole)} : QStringList(), is_listed};
    }

    // Refers to the caller's vector, so a Checks must not outlive it.
    const std::vector<RosterRow> &rows;
    std::vector<Value> unlisted_keys;
    std::vector<std::optional<SharedClaim>> twins; // the listed rows' first, then the unlisted students'
};

QString warning_when_empty(const QString &column) {
    if (column == "学号") return "学号不能为空！";
    if (column == "姓名") return "姓名不能为空！";
    if (column == "对象名") return "对象名不能为空！";
    if (column == "性别") return "性别不能为空，且只能输入男/女！";
    if (column == "政治面貌") return "政治面貌不能为空，且只能输入群众，少先队员，团员，预备党员，党员！";
    return {};
}

} // namespace

// The order decides which fault of a row is reported: if both ethnic group and number are missing,
// the group comes first.
Fault first_fault_before_save(const std::vector<RosterRow> &rows, const std::vector<UnlistedStudent> &unlisted) {
    return Checks(rows, unlisted)
        .first_fault(
            {&Checks::ethnic_group, &Checks::number, &Checks::repeat, &Checks::name, &Checks::batch, &Checks::gender});
}

Fault first_fault_before_distribution(const std::vector<RosterRow> &rows) {
    return Checks(rows, {}).first_fault({&Checks::number, &Checks::name, &Checks::repeat});
}

QString field_warning(const QString &column, const Value &value, const QString &batch) {
    // Null ends here, without a message for a column such as 是否走读; an empty text that is not null
    // goes on to the tests below.
    if (value.is_null()) return warning_when_empty(column);
    if (column == "对象名" && value != batch) return "对象名只能是" + batch + ",不能修改！";
    if (column == "性别" && !is_gender(value.text())) return "性别只能输入男/女！";
    if (column == "是否走读" && value != "是" && value != "否") return "是否走读只能输入是/否！";
    if (column == "政治面貌" && !political_statuses.contains(value.text()))
        return "政治面貌只能输入群众，少先队员，团员，预备党员，党员！";
    return {};
}

QString type_hint(const QString &column) {
    if (column == "学号") return "学号不空只能输入数字！";
    if (column == "出生年月") return "出生年月的格式只能yyyy/mm/mm！如2008/8/8";
    return {};
}
