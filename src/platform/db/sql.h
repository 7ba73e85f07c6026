#pragma once

#include <QStringList>

// The only way in which a name enters SQL text. Values never do: they are bound.
QString quoted(const QString &name);

// Each name quoted and followed by `suffix`, the terms joined by `separator`.
QString quoted_list(const QStringList &names, const QString &suffix = {}, const QString &separator = ", ");
