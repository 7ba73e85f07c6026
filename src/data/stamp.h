#pragma once

#include <QDateTime>

// The moment at which a batch is added, as a text that sorts by time. The blank at its end belongs to it.
inline QString creation_stamp(const QDateTime &moment) {
    return moment.toString("yyyy-MM-dd-HH-mm-ss ");
}
