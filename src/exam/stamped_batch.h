#pragma once

// Examinees carry their batch's name alone. A batch that another copy deletes and makes again under the same name is
// a new one, with a new stamp, so a list remembers the stamp of the batch that it was read for.

#include "platform/value/value.h"

#include <optional>

namespace exam {

struct StampedBatch {
    QString name;
    Value stamp; // null if the register held no batch of the name
};

// The batch of this name as the register holds it now. Read it before its examinees, so that those of a namesake made
// in between are refused as another batch's.
StampedBatch stamped(const QString &name);

// Whether the register holds a batch of this name now: another window or copy may have renamed or deleted it since.
bool is_registered(const QString &batch);
// Why a command refuses a batch that is not.
QString no_longer_registered(const QString &batch);

// The same for a batch that a list was read for, which a namesake made since does not replace. Nothing for a list of
// no batch, which the commands refuse themselves.
std::optional<QString> vanished(const StampedBatch &batch);

} // namespace exam
