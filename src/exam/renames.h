#pragma once

// Examinees belong to their batch by its name alone, so each change to the register has to be carried to them.

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace exam {

// A row of the register.
struct BatchName {
    QString stored; // empty in a new row
    QString edited;
};

// For each name that examinees carry, the name that they are to carry; nothing if they go with their deleted batch.
using Destinations = std::map<QString, std::optional<QString>>;

// Batches of one name share their examinees, who stay with one that keeps the name, or else follow the last in the
// list.
Destinations find_destinations(const QStringList &carried_names, const std::vector<BatchName> &remaining);

// Why that would leave examinees under no name, mix those of two batches, or give a batch that has examinees a
// namesake that the register did not hold, whom a later change could hand them to. The names are those of the register
// as edited and as stored.
std::optional<QString> rename_objection(const Destinations &destinations, const QStringList &names,
                                        const QStringList &stored_names);

} // namespace exam
