/*
 * Runs the replaceable connector and shows a negative result to the user.
 */
#include "excel/connection.h"

#include "platform/ui/boxes.h"

bool excel::connect() {
    const int result = connector();
    if (result < 0) notify("connect to excel failed!", QString::number(result));
    return result >= 0;
}
