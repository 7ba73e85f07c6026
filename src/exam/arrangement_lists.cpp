/*
 * Switches between the two lists that share one place, and carries typing and highlighting across
 * a new reading. A reading may renumber the rows, so typed values and chosen examinees are held by
 * row id. Therefore typing_in and row_ids are called before a list is read, type_again and
 * highlight_examinees after it.
 */
#include "exam/arrangement_lists.h"

#include "data/variables.h"

namespace exam {

void ArrangementLists::show_room(qint64 room) {
    const bool all_rooms = room < 1;
    Group{all_rooms ? dw_3 : dw_1}.hide();
    Group{all_rooms ? dw_1 : dw_3}.show();
    vorq.datawinflag = all_rooms ? 1 : 3;
    // Runs before the batch is stamped, so batch() still gives the previous one to the callback.
    if (on_show) on_show();
    shown_batch = stamped(vorq.ksdx);
    if (all_rooms) return dw_1.retrieve({shown_batch.name});
    dw_3.set_sort(seat_order);
    dw_3.retrieve({shown_batch.name, room});
}

// show_room takes the batch name from ksdx, so it must be set first.
void ArrangementLists::show_all_rooms_of(const QString &batch) {
    vorq.ksdx = batch; // as the query would leave it
    show_room(0);
}

void ArrangementLists::sort(const Order &order) {
    dw_1.sort(order.sort);
    dw_3.sort(order.sort);
}

void read_again(Grid &list) {
    if (!list.empty()) list.retrieve_again();
}

void read_again_keeping_typing(Grid &list) {
    const Typing typing = typing_in(list);
    read_again(list);
    type_again(list, typing);
}

Typing typing_in(const Grid &list) {
    Typing typing;
    // Rows not stored yet have nothing to compare with, so their typing is not kept.
    for (const int row : list.rows())
        for (const Column &column : list.columns())
            if (!list.is_new(row) && list.at(row, column.name) != list.stored(row, column.name))
                typing[list.row_id(row)].emplace_back(column.name, list.at(row, column.name));
    return typing;
}

// Typing whose row id the list no longer holds is passed over.
void type_again(Grid &list, const Typing &typing) {
    for (const int row : list.rows())
        if (const auto typed = typing.find(list.row_id(row)); typed != typing.end())
            for (const auto &[column, value] : typed->second) list.set(row, column, value);
}

std::set<Value> row_ids(const Grid &list, const std::vector<int> &rows) {
    std::set<Value> ids;
    for (const int row : rows) ids.insert(list.row_id(row));
    return ids;
}

void highlight_examinees(Grid &list, const std::set<Value> &row_ids) {
    std::vector<int> rows;
    for (const int row : list.rows())
        if (row_ids.contains(list.row_id(row))) rows.push_back(row);
    list.highlight(rows);
}

} // namespace exam
