/*
 * Hands out keys for new roster rows, checks the roster as it would be stored and sends its
 * changes. Keys continue from the larger of the highest stored key and the highest in the grid, so
 * unsaved rows count too. send_roster keeps a fixed order of batch, keys, check and update, so a
 * throw from an earlier step comes before anything is sent.
 */
#include "roster/roster_rows.h"

#include "data/variables.h"
#include "data/vocabulary.h"

namespace {

// The maximum runs over the whole table, not one batch. An empty table yields NULL, taken as 0, so
// its first key is 1.
qint64 largest_stored_key() {
    return sqlca.select_value("SELECT max(主键) FROM allnewinfo").whole_or_zero();
}

qint64 largest_key_in(const Grid &roster) {
    qint64 largest = 0;
    for (const Value &key : roster.values("主键")) largest = std::max(largest, key.whole_or_zero());
    return largest;
}

} // namespace

void renew_taken_keys(Grid &roster) {
    const qint64 stored = largest_stored_key();
    qint64 last = std::max(stored, largest_key_in(roster));
    const int key = roster.position("主键");
    // Stored rows keep their keys. With 120 stored and new rows holding 119 and 121, last starts
    // at 121: the first row gets 122 and the second keeps 121.
    for (const int row : roster.rows())
        if (roster.is_new(row) && roster.at(row, key).whole() <= stored) roster.set(row, key, ++last);
}

std::vector<RosterRow> rows_to_check(const Grid &roster) {
    std::vector<RosterRow> rows;
    for (const int row : roster.rows())
        rows.push_back({roster.at(row, "主键"), roster.at(row, "学号"), roster.at(row, "姓名"),
                        roster.at(row, "对象名"), roster.at(row, "性别"), roster.at(row, "民族")});
    return rows;
}

std::optional<RowFault> first_fault_after_save(const Grid &roster, const Batch &batch) {
    std::vector<RosterRow> listed;
    // Runs parallel to listed: a fault counts its rows in listed, and this leads back to the
    // grid's rows.
    std::vector<int> positions;
    std::vector<UnlistedStudent> unlisted;
    const int key = roster.position("主键"), number = roster.position("学号"), name = roster.position("姓名"),
              batch_name = roster.position("对象名"), gender = roster.position("性别"),
              ethnic_group = roster.position("民族");
    for (const ProspectiveRow &student : roster.after_update("对象名 = ?", {batch.name})) {
        const Record &values = student.values;
        if (student.row) {
            listed.push_back(
                {values[key], values[number], values[name], values[batch_name], values[gender], values[ethnic_group]});
            positions.push_back(*student.row);
        } else {
            unlisted.push_back({values[key], values[number]});
        }
    }
    auto fault = first_fault_before_save(listed, unlisted);
    if (fault)
        for (int &row : fault->rows) row = positions[row];
    return fault;
}

int append_typed_student(Grid &roster, const Batch &batch) {
    const int row = roster.append({std::max(largest_stored_key(), largest_key_in(roster)) + 1});
    roster.set(row, "对象名", batch.name);
    roster.set(row, "民族", no_ethnic_group);
    return row;
}

void append_students(Grid &roster, std::vector<Record> students) {
    // With 100 stored, five rows in the grid and 103 as the grid's largest key, the first record
    // gets 106.
    qint64 last = std::max(largest_stored_key() + roster.count(), largest_key_in(roster));
    const int key = roster.position("主键");
    for (Record &student : students) {
        student[key] = ++last;
        roster.append(std::exchange(student, {}));
    }
}

void send_roster(Grid &roster, const Batch &batch, RowCheck check) {
    require_registered(batch);
    renew_taken_keys(roster);
    if (check == RowCheck::again)
        if (const auto fault = first_fault_after_save(roster, batch)) throw Error(fault->text);
    roster.update();
}
