#include "platform/workbook/string_table.h"

namespace workbook {

StringTable::StringTable(const XlsFile &file) : pieces{pack(quint32(0), quint32(0))}, count(file.strings.size()) {
    for (const Record &record : file.globals) {
        if (record.id != Id::sst) continue;
        const auto stored = record.pieces();
        pieces = {stored.begin(), stored.end()};
    }
}

quint32 StringTable::index_of(const QString &text) {
    constexpr qsizetype max_length = 32'767;
    if (const auto found = added.constFind(text); found != added.cend()) return *found;
    require(text.size() <= max_length, "单元格的文字不能超过 32767 个字符。");
    append(text);
    added.insert(text, count);
    return count++;
}

void StringTable::write(Bytes &stream, quint32 references) const {
    Bytes first = pieces.front();
    set_field<quint32>(first, 0, references);
    set_field<quint32>(first, 4, count);
    append_record(stream, Id::sst, first);
    for (std::size_t i = 1; i < pieces.size(); ++i) append_record(stream, Id::continuation, pieces[i]);
}

// A text may be split only between characters, and not before its first.
void StringTable::append(QStringView text) {
    constexpr std::size_t head_and_surrogate_pair = 3 + 4;
    if (room() < head_and_surrogate_pair) pieces.emplace_back();
    pieces.back() += pack(quint16(text.size()), wide_text);
    while (2 * std::size_t(text.size()) > room()) {
        QStringView part = text.first(room() / 2);
        if (part.back().isHighSurrogate()) part.chop(1);
        pieces.back() += utf16(part);
        pieces.push_back(pack(wide_text));
        text = text.sliced(part.size());
    }
    pieces.back() += utf16(text);
}

std::size_t StringTable::room() const {
    return max_body_size - std::min(pieces.back().size(), max_body_size);
}

} // namespace workbook
