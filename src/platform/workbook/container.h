#pragma once

#include "platform/workbook/bytes.h"

#include <QByteArray>

#include <memory>

namespace workbook {

// The box that a workbook comes in: the compound file of an .xls or the zip archive of an .xlsx. The file is read
// wholly and closed at once. Names are paths within the box, such as "xl/styles.xml", and ignore letter case.
class Container {
public:
    explicit Container(const QString &path);
    ~Container();

    bool is_zip() const;
    bool has(const QString &name) const;
    Bytes read(const QString &name) const;
    // A copy of this compound file in which the top-level stream `name` holds `content`.
    QByteArray with_stream(const QString &name, ByteView content) const;

private:
    struct Opened;
    std::unique_ptr<Opened> opened;
};

} // namespace workbook
