#include "platform/workbook/record_reader.h"

namespace workbook {

Bytes RecordReader::take(std::size_t size) {
    Bytes taken;
    while (taken.size() < size) {
        if (piece.empty()) next_piece();
        const ByteView part = piece.substr(0, size - taken.size());
        taken += part;
        piece.remove_prefix(part.size());
    }
    return taken;
}

Bytes RecordReader::rest() {
    Bytes taken = take(piece.size());
    while (!at_end()) {
        next_piece();
        taken += take(piece.size());
    }
    return taken;
}

void RecordReader::next_piece() {
    piece = slice(continuations, header_size, field<quint16>(continuations, 2));
    continuations.remove_prefix(header_size + piece.size());
}

QString RecordReader::text_of_length(qsizetype length) {
    constexpr quint8 has_phonetics = 0x04, has_runs = 0x08;
    constexpr std::size_t run_size = 4;
    const auto flags = next<quint8>();
    const std::size_t runs = flags & has_runs ? next<quint16>() : 0;
    const std::size_t phonetics_size = flags & has_phonetics ? next<quint32>() : 0;
    const QString text = characters(length, flags & wide_text);
    take(runs * run_size + phonetics_size);
    return text;
}

QString RecordReader::characters(qsizetype length, bool wide) {
    QString text(length, Qt::Uninitialized);
    for (QChar &character : text) {
        while (piece.empty()) { // each continuation says anew how wide the characters are
            next_piece();
            wide = next<quint8>() & wide_text;
        }
        character = QChar(wide ? next<quint16>() : next<quint8>());
    }
    return text;
}

} // namespace workbook
