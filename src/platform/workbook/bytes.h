#pragma once

// Little-endian fields in byte strings. No access leaves its string: a field that is not there is a damaged file.

#include "platform/workbook/faults.h"

#include <QtEndian>

#include <string>
#include <string_view>

namespace workbook {

using Bytes = std::string;
using ByteView = std::string_view;

inline ByteView slice(ByteView bytes, std::size_t offset, std::size_t size) {
    require(offset <= bytes.size() && size <= bytes.size() - offset);
    return bytes.substr(offset, size);
}

template <typename Field>
Field field(ByteView bytes, std::size_t offset) {
    return qFromLittleEndian<Field>(slice(bytes, offset, sizeof(Field)).data());
}

template <typename Field>
void set_field(Bytes &bytes, std::size_t offset, std::type_identity_t<Field> value) {
    require(offset + sizeof(Field) <= bytes.size());
    qToLittleEndian(value, bytes.data() + offset);
}

// The fields one after the other, each as wide as its type.
template <typename... Fields>
Bytes pack(Fields... fields) {
    Bytes bytes((sizeof(Fields) + ...), '\0');
    char *next = bytes.data();
    ((qToLittleEndian(fields, next), next += sizeof(Fields)), ...);
    return bytes;
}

inline Bytes utf16(QStringView text) {
    Bytes bytes(2 * text.size(), '\0');
    if (!text.isEmpty()) qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

} // namespace workbook
