#include "platform/workbook/records.h"

namespace workbook {
namespace {

Record single_record(ByteView stream, std::size_t offset) {
    const Id id{field<quint16>(stream, offset)};
    return {id, slice(stream, offset, header_size + field<quint16>(stream, offset + 2))};
}

} // namespace

std::vector<ByteView> Record::pieces() const {
    std::vector<ByteView> bodies;
    for (std::size_t offset = 0; offset < raw.size(); offset += header_size + bodies.back().size())
        bodies.push_back(single_record(raw, offset).body());
    return bodies;
}

Bytes Record::whole_body() const {
    Bytes whole;
    for (const ByteView piece : pieces()) whole += piece;
    return whole;
}

Records read_substream(ByteView stream, std::size_t offset) {
    constexpr std::size_t max_records = 5'000'000;
    require(single_record(stream, offset).id == Id::bof);
    Records records;
    int depth = 0;
    do {
        const Record record = single_record(stream, offset);
        if (depth > 1 || record.id == Id::continuation)
            records.back().raw = {records.back().raw.data(), records.back().raw.size() + record.raw.size()};
        else
            records.push_back(record);
        require(records.size() <= max_records, fault::too_large);
        depth += (record.id == Id::bof) - (record.id == Id::eof);
        offset += record.raw.size();
    } while (depth > 0);
    return records;
}

void append_record(Bytes &stream, Id id, ByteView body) {
    do {
        const ByteView piece = body.substr(0, max_body_size);
        stream += pack(quint16(id), quint16(piece.size()));
        stream += piece;
        body.remove_prefix(piece.size());
        id = Id::continuation;
    } while (!body.empty());
}

} // namespace workbook
