#pragma once

#include "platform/ui/panel.h"

namespace exam {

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
