/*
 * Doubles each inner quote, so that a name stays one identifier: a"b becomes "a""b".
 */
#include "platform/db/sql.h"

QString quoted(const QString &name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString quoted_list(const QStringList &names, const QString &suffix, const QString &separator) {
    QStringList terms;
    for (const QString &name : names) terms += quoted(name) + suffix;
    return terms.join(separator);
}
