#pragma once

#include "exam/definitions.h"
#include "exam/orders.h"
#include "exam/stamped_batch.h"
#include "platform/ui/panel.h"

#include <functional>
#include <map>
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
    // Reads and shows all rooms of another batch, so that no command acts on a batch that is not on show. It becomes
    // the current batch, as after the query.
    void show_all_rooms_of(const QString &batch);
    // The batch that they were read for, which ksdx need not be: other windows set it too.
    const QString &batch() const { return shown_batch.name; }
    // Why the commands may no longer act on it.
    std::optional<QString> vanished() const { return exam::vanished(shown_batch); }

    GridView &dw_1;                // all rooms
    GridView &dw_3;                // one room
    std::function<void()> on_show; // when a list is shown, which covers whatever else lies in its place

private:
    static constexpr Place area{69, 196, 3689, 1688};
    StampedBatch shown_batch;
};

// What was typed over the stored values of a list, by row id, which outlasts a new reading.
using Typing = std::map<Value, std::vector<std::pair<QString, Value>>>;
Typing typing_in(const Grid &list);
// Types it again over the rows of the same examinees, in another reading of the list or in another grid of them.
void type_again(Grid &list, const Typing &typing);

// Brings a list that shows any examinees up to date, and drops what was typed into it.
void read_again(Grid &list);
// The same, keeping what was typed.
void read_again_keeping_typing(Grid &list);

// Who stands in these rows, by row id, which outlasts a new reading of the list.
std::set<Value> row_ids(const Grid &list, const std::vector<int> &rows);
// Highlights the rows of these examinees and no others.
void highlight_examinees(Grid &list, const std::set<Value> &row_ids);

} // namespace exam
