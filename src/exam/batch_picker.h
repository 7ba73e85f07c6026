#pragma once

#include "platform/ui/panel.h"

namespace exam {

// Whether the register holds a batch of this name now: another window or copy may have renamed or deleted it since.
bool is_registered(const QString &batch);
// Why a command refuses a batch that is not.
QString no_longer_registered(const QString &batch);

// The condition row, in which an examination batch is chosen.
class w_examobjquery {
public:
    w_examobjquery(Panel &window, const QString &name, Place place);

    // Offers the batches as they are stored now.
    void start_with(const QString &batch);
    // Empty if none is chosen.
    QString batch() const { return batches.currentText(); }
    // Only a window that asks for a room has this field.
    Field &add_room_field();

private:
    Panel &form;
    DropDown &batches;
};

} // namespace exam
