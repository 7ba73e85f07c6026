#include "exam/arrangement_lists.h"

#include "data/variables.h"

namespace exam {

void ArrangementLists::show_room(qint64 room) {
    const bool all_rooms = room < 1;
    Group{all_rooms ? dw_3 : dw_1}.hide();
    Group{all_rooms ? dw_1 : dw_3}.show();
    vorq.datawinflag = all_rooms ? 1 : 3;
    shown_batch = vorq.ksdx;
    if (all_rooms) return dw_1.retrieve({shown_batch});
    dw_3.set_sort(seat_order);
    dw_3.retrieve({shown_batch, room});
}

void ArrangementLists::read_all_rooms(const QString &batch) {
    shown_batch = vorq.ksdx = batch; // as the query would leave it
    dw_1.retrieve({batch});
}

void ArrangementLists::sort(const Order &order) {
    dw_1.sort(order.sort);
    dw_3.sort(order.sort);
}

void read_again(Grid &list) {
    if (!list.empty()) list.retrieve_again();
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
