#pragma once

#include "platform/workbook/records.h"

namespace workbook {

// Reads a record's fields in turn, across its continuations.
class RecordReader {
public:
    explicit RecordReader(ByteView body) : piece(body) {}
    explicit RecordReader(const Record &record)
        : piece(record.body()), continuations(record.raw.substr(header_size + piece.size())) {}

    template <typename Field>
    Field next() {
        if (piece.size() < sizeof(Field)) return field<Field>(take(sizeof(Field)), 0);
        const auto value = field<Field>(piece, 0);
        piece.remove_prefix(sizeof(Field));
        return value;
    }

    // A text after its length, which is a `Length`. Formatting runs and phonetics are passed over.
    template <typename Length = quint16>
    QString text() {
        const qsizetype length = next<Length>();
        return length == 0 && at_end() ? "" : text_of_length(length); // some programs give an empty text no flags
    }
    QString text_of_length(qsizetype length);

    Bytes take(std::size_t size);
    Bytes rest();
    bool at_end() const { return piece.empty() && continuations.empty(); }

private:
    void next_piece();
    QString characters(qsizetype length, bool wide);

    ByteView piece;
    ByteView continuations;
};

} // namespace workbook
