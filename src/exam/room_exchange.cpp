#include "exam/room_exchange.h"

#include "data/variables.h"
#include "exam/clash_check.h"
#include "platform/ui/boxes.h"
#include "platform/ui/saving.h"

namespace exam {
namespace {

QString place_text(const StoredExaminee &examinee) {
    return examinee.room.text() + "考场座号是" + examinee.seat.text();
}

void ask_for_first() {
    notify("提示", "请选择调换考场的学生！");
}

} // namespace

RoomExchange::RoomExchange(Panel &window, ArrangementLists &lists, const Group &working_buttons)
    : window(window), lists(lists), working_buttons(working_buttons) {
    grids.hide();
    for (GridView *list : {&lists.dw_1, &lists.dw_3})
        list->on_row_chosen = [this, list](int row) { pick_first(*list, row); };
    dw_5.on_row_chosen = [this](int row) { dw_6.retrieve({this->lists.batch(), dw_5.at(row, "考场号")}); };
    dw_6.on_row_chosen = [this](int row) { pick_second(row); };
}

void RoomExchange::pick_first(GridView &list, int row) {
    vorq.first_picked = identity_of(list, row);
    vorq.dhckjrow = row + 1;
    vorq.dhkcjkch = list.at(row, "考场号").whole_or_zero();
    vorq.dhkcjzh = list.at(row, "座号").whole_or_zero();
    vorq.ksresxh = list.at(row, "学号").whole_or_zero();
    list.highlight({row});
}

void RoomExchange::pick_second(int row) {
    vorq.dhkcykch = dw_6.at(row, "考场号").whole_or_zero();
    vorq.dhkcyzh = dw_6.at(row, "座号").whole_or_zero();
    dw_6.highlight({row});
}

// A room or seat that has been typed over the stored one is saved with the exchange, so it is the present one.
std::optional<StoredExaminee> RoomExchange::as_typed(std::optional<StoredExaminee> examinee) const {
    for (const Grid *list : {&lists.dw_1, &lists.dw_3, &dw_6}) {
        for (const int row : list->rows()) {
            if (!examinee || list->row_id(row) != examinee->row_id) continue;
            for (const auto &[column, place] :
                 {std::pair("考场号", &examinee->room), std::pair("座号", &examinee->seat)})
                if (list->at(row, column) != list->stored(row, column)) *place = list->at(row, column);
        }
    }
    return examinee;
}

std::optional<StoredExaminee> RoomExchange::first_examinee() const {
    return as_typed(look_up(vorq.first_picked, lists.batch()));
}

// The highlight is the pick, so every new reading of the room forgets it.
std::optional<StoredExaminee> RoomExchange::second_examinee() const {
    if (dw_6.highlighted().empty()) return {};
    const int row = dw_6.highlighted().front();
    const auto second = look_up(identity_of(dw_6, row), lists.batch());
    return second && second->room == dw_6.stored(row, "考场号") ? as_typed(second) : std::nullopt;
}

void RoomExchange::enter() {
    lists.dw_1.accept_text();
    lists.dw_3.accept_text();
    if (const auto gone = lists.vanished()) return notify("提示", *gone);
    const auto first = first_examinee();
    if (!first) return ask_for_first();
    if (!ask("提示", "是否对" + place_text(*first) + "的同学调换考场？", Default::cancel)) return;
    Group{lists.dw_1, lists.dw_3}.hide();
    working_buttons.disable();
    grids.show();
    buttons.show();
    show_choices_for(*first);
    read_again(dw_6);
}

void RoomExchange::show_choices_for(const StoredExaminee &first) {
    vorq.dhkcjkch = first.room.whole_or_zero();
    vorq.dhkcjzh = first.seat.whole_or_zero();
    dw_5.retrieve({lists.batch(), vorq.dhkcjkch});
    dw_7.retrieve({lists.batch(), first.student_number});
}

void RoomExchange::confirm() {
    dw_6.accept_text();
    if (const auto gone = lists.vanished()) return notify("提示", *gone);
    const auto first = first_examinee(), second = second_examinee();
    if (!first) return ask_for_first();
    // A target list left from an earlier view can show the first one's own room.
    if (!second || second->room == first->room)
        return notify("提示", "请选择与" + place_text(*first) + "的同学调换的学生");
    if (!may_exchange(*first, *second)) return;
    const QString question = "是否把" + place_text(*first) + "的同学与" + place_text(*second) + "的同学调换考场？";
    if (!ask("提示", question, Default::cancel)) return;
    const bool exchanged = save(*first, *second);
    lists.dw_1.retrieve({lists.batch()});
    read_again(lists.dw_3);
    if (exchanged) {
        dw_6.clear(); // it may now be the first one's own room
    } else {
        read_again(dw_6);
    }
    for (const int row : lists.dw_1.rows()) // a typed name or number may have been saved too
        if (lists.dw_1.row_id(row) == first->row_id) vorq.first_picked = identity_of(lists.dw_1, row);
    if (const auto moved = first_examinee()) show_choices_for(*moved);
}

// The batch as the table would hold it once the lists had been sent, one after the other, and the exchange made.
std::unique_ptr<Grid> RoomExchange::batch_after(const StoredExaminee &first, const StoredExaminee &second) const {
    auto batch = std::make_unique<Grid>(sqlca, d_examdetalsquery());
    batch->retrieve({lists.batch()});
    std::map<Value, int> rows_by_id;
    for (const int row : batch->rows()) rows_by_id[batch->row_id(row)] = row;
    for (const Grid *list : {&lists.dw_1, &lists.dw_3, &dw_6}) type_again(*batch, typing_in(*list));
    for (const auto &[taker, giver] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        if (const auto found = rows_by_id.find(taker->row_id); found != rows_by_id.end()) {
            batch->set(found->second, "考场号", giver->room);
            batch->set(found->second, "座号", giver->seat);
        }
    }
    return batch;
}

// The first row that the exchange would store under no batch, or else the first clash that it would store, with the
// examinees whom it concerns.
std::optional<RoomExchange::Objection> RoomExchange::objection(const StoredExaminee &first,
                                                               const StoredExaminee &second) const {
    for (const Grid *list : {&lists.dw_1, &lists.dw_3, &dw_6})
        if (const auto row = row_without_batch(*list)) return Objection{row->notice, {list->row_id(row->rows.front())}};
    const auto batch = batch_after(first, second);
    const auto clash = clash_on_writing(*batch, lists.batch());
    if (!clash) return {};
    return Objection{clash->notice, row_ids(*batch, clash->rows)};
}

// Tells of the first objection, and shows its rows in the lists. The target room's highlight is left alone: it is the
// second pick.
bool RoomExchange::may_exchange(const StoredExaminee &first, const StoredExaminee &second) const {
    const auto found = objection(first, second);
    if (!found) return true;
    notify("提示", found->notice);
    for (GridView *list : {&lists.dw_1, &lists.dw_3}) highlight_examinees(*list, found->examinees);
    return false;
}

// What was typed into the lists is saved too, and first, so that it cannot undo a half of the exchange. Another copy
// may store rows, or delete the batch and make it again, while this one waits for the lock, so the transaction asks
// again.
bool RoomExchange::save(const StoredExaminee &first, const StoredExaminee &second) {
    const auto write = [&] {
        if (const auto gone = lists.vanished()) throw Error(*gone);
        if (first_examinee() != first || second_examinee() != second) throw Error("考生的考场或座号已在别处被修改。");
        if (const auto found = objection(first, second)) throw Error(found->notice);
        for (Grid *list : {&lists.dw_1, &lists.dw_3, &dw_6}) list->update();
        exchange_places(first, second);
    };
    return save_and_report(sqlca, write, {.success = "调换成功！", .failure = "调换失败！", .box = notify});
}

void RoomExchange::leave() const {
    Group{lists.dw_1}.show();
    end();
}

void RoomExchange::end() const {
    buttons.hide();
    working_buttons.enable();
}

} // namespace exam
