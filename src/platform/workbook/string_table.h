#pragma once

#include "platform/workbook/xls_file.h"

#include <QHash>

namespace workbook {

// The texts of all cells, each held once: the template's, byte for byte with their formatting, and then the new ones.
class StringTable {
public:
    explicit StringTable(const XlsFile &file);

    quint32 index_of(const QString &text);
    // `references` is the number of cells, in all sheets, that use the table.
    void write(Bytes &stream, quint32 references) const;

private:
    void append(QStringView text);
    std::size_t room() const;

    std::vector<Bytes> pieces; // the bodies of the record and its continuations
    quint32 count;
    QHash<QString, quint32> added;
};

} // namespace workbook
