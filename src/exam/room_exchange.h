#pragma once

#include "exam/arrangement_lists.h"
#include "exam/stored_examinee.h"

#include <memory>
#include <set>

namespace exam {

// Gives two examinees of the current batch each other's room and seat. The first is clicked in one of the window's
// lists, the second in the exchange view, which takes the place of those lists.
class RoomExchange {
public:
    RoomExchange(Panel &window, ArrangementLists &lists, const Group &working_buttons);

    void enter();
    // Hands the window back to its own buttons. The list shown next covers the exchange's grids.
    void end() const;

private:
    void pick_first(GridView &list, int row);
    void pick_second(int row);
    std::optional<StoredExaminee> as_typed(std::optional<StoredExaminee> examinee) const;
    std::optional<StoredExaminee> first_examinee() const;
    std::optional<StoredExaminee> second_examinee() const;
    void show_choices_for(const StoredExaminee &first);
    void confirm();
    std::unique_ptr<Grid> batch_after(const StoredExaminee &first, const StoredExaminee &second) const;
    struct Objection {
        QString notice;
        std::set<Value> examinees; // their row ids
    };
    std::optional<Objection> objection(const StoredExaminee &first, const StoredExaminee &second) const;
    bool may_exchange(const StoredExaminee &first, const StoredExaminee &second) const;
    bool save(const StoredExaminee &first, const StoredExaminee &second);
    void leave() const;

    Panel &window;
    ArrangementLists &lists;
    const Group &working_buttons;

    GridView &dw_5 = window.grid("dw_5", {69, 196, 562, 1688}, d_examchange());           // the other rooms
    GridView &dw_7 = window.grid("dw_7", {631, 196, 3122, 244}, d_examdetalsquery1res()); // the first examinee
    GridView &dw_6 = window.grid("dw_6", {631, 440, 3122, 1444}, d_examdetalsquery1());   // the room chosen in dw_5
    Button &cb_5 = window.button("cb_5", "确定调换", {3118, 1936, 315, 88}, [this] { confirm(); });
    Button &cb_6 = window.button("cb_6", "返回", {3442, 1936, 315, 88}, [this] { leave(); });
    const Group grids{dw_5, dw_7, dw_6};
    const Group buttons{cb_5, cb_6};
};

} // namespace exam
