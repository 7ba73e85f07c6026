#pragma once

#include <QString>

namespace workbook {

// A name that Excel accepts: `stem` with "_" for each forbidden character, shortened to leave room for `ending`.
QString fit_sheet_name(const QString &stem, const QString &ending);

// Throws an Error that says why Excel would refuse the name.
void check_sheet_name(const QString &name);

} // namespace workbook
