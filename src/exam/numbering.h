#pragma once

#include "data/chance.h"

#include <QStringList>

#include <optional>

namespace exam {

// An examination number is a prefix, a serial with leading zeros and a suffix.
struct NumberPattern {
    QString qz;            // the prefix
    QString hz;            // the suffix
    std::optional<int> ws; // the digits of the serial; nothing if no number was typed
};

NumberPattern typed_pattern(const QString &prefix, const QString &suffix, const QString &digits);

// Why `count` examinees cannot be given such numbers of at most `longest` characters.
std::optional<QString> numbering_objection(const NumberPattern &pattern, int count, int longest);

// The numbers with the serials 1 to `count`, shuffled. There must be no objection.
QStringList draw_numbers(const NumberPattern &pattern, int count, const Draw &draw);

} // namespace exam
