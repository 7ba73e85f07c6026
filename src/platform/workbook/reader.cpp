#include "platform/workbook/reader.h"

#include "platform/workbook/container.h"
#include "platform/workbook/xls_reader.h"
#include "platform/workbook/xlsx_reader.h"

namespace workbook {

Cells read_first_sheet(const QString &path) {
    const Container container(path);
    return container.is_zip() ? read_xlsx(container) : read_xls(container);
}

} // namespace workbook
