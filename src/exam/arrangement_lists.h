#pragma once

#include "exam/definitions.h"
#include "exam/orders.h"
#include "platform/ui/panel.h"

#include <set>

namespace exam {

// The two lists of the query window. They share one place, and the one shown covers whatever else lies there.
class ArrangementLists {
public:
    explicit ArrangementLists(Panel &window)
        : dw_1(window.grid("dw_1", area, d_examdetalsquery())), dw_3(window.grid("dw_3", area, d_examdetalsquery1())) {}

    // Reads and shows one room of the current batch, or all of them if the number is below 1.
    void show_room(qint64 room);
    void sort(const Order &order);
    // Reads all rooms of another batch into dw_1, which then belongs to it, whether or not it is on show. It becomes
    // the current batch, as after the query.
    void read_all_rooms(const QString &batch);
    // The batch that they were read for, which ksdx need not be: other windows set it too.
    const QString &batch() const { return shown_batch; }

    GridView &dw_1; // all rooms
    GridView &dw_3; // one room

private:
    static constexpr Place area{69, 196, 3689, 1688};
    QString shown_batch;
};

// Brings a list that shows any examinees up to date, and drops what was typed into it.
void read_again(Grid &list);

// Who stands in these rows, by row id, which outlasts a new reading of the list.
std::set<Value> row_ids(const Grid &list, const std::vector<int> &rows);
// Highlights the rows of these examinees and no others.
void highlight_examinees(Grid &list, const std::set<Value> &row_ids);

} // namespace exam
