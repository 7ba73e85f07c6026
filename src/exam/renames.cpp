/*
 * Works out where each batch's examinees go when the register is edited, then looks for reasons to
 * refuse the result.
 */
#include "exam/renames.h"

namespace exam {

Destinations find_destinations(const QStringList &carried_names, const std::vector<BatchName> &remaining) {
    Destinations destinations;
    for (const QString &name : carried_names) {
        // Creates an empty entry, which stays empty if no remaining row had this stored name.
        std::optional<QString> &destination = destinations[name];
        // With rows A to B, A to A and A to C the result is A; without the middle row it is C.
        for (const auto &[stored, edited] : remaining)
            if (stored == name && destination != name) destination = edited;
    }
    return destinations;
}

std::optional<QString> rename_objection(const Destinations &destinations, const QStringList &names,
                                        const QStringList &stored_names) {
    std::map<QString, QString> origins;
    for (const auto &[name, destination] : destinations) {
        if (!destination) continue;
        if (destination != name && destination->trimmed().isEmpty())
            return "考试对象“" + name + "”已经有数据，名称不能为空！";
        // Swapping A and B passes, as their destinations still differ.
        if (const auto [other, is_first] = origins.emplace(*destination, name); !is_first)
            return "考试对象“" + other->second + "”与“" + name + "”都已经有数据，名称不能相同！";
    }
    // Examinees whose name no batch has may be joined by no batch either; those of a batch may keep it.
    for (const auto &[destination, origin] : origins) {
        // Renaming A to an unused B allows one B; two stored Bs allow two.
        const qsizetype allowed = std::max<qsizetype>(stored_names.contains(origin), stored_names.count(destination));
        if (names.count(destination) > allowed)
            return "考试对象“" + destination + "”已经有数据，不能再有同名的考试对象！";
    }
    return {};
}

} // namespace exam
