#include "platform/workbook/styles.h"

namespace workbook {
namespace {

constexpr quint16 general_format = 0, whole_number_format = 1, text_format = 49;
constexpr std::size_t format_at = 2, type_at = 4, own_parts_at = 9, extension_at = 17;

// The CRC that [MS-OSHARED] calls MsoCrc32Compute, carried on over more bytes.
quint32 continue_checksum(quint32 checksum, ByteView bytes) {
    for (const quint8 byte : bytes) {
        checksum ^= quint32(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) checksum = checksum << 1 ^ (checksum >> 31 ? 0xAF : 0);
    }
    return checksum;
}

} // namespace

Styles::Styles(const XlsFile &file) : dates(file.dates), codes(file.format_codes) {
    for (const Record &record : file.globals)
        if (record.id == Id::xf) styles.emplace_back(record.body());
    template_count = styles.size();
    require(template_count < 0xFFFF);
    while (!is_cell_style(plain_style)) require(++plain_style < template_count);
    while (codes.contains(date_format)) require(++date_format != 0);
}

quint16 Styles::usable(quint16 style) const {
    return is_cell_style(style) ? style : plain_style;
}

quint16 Styles::for_date(quint16 style) {
    if (shows_date(style)) return style;
    date_format_used = true;
    return variant(style, date_format);
}

quint16 Styles::for_number(quint16 style) {
    return shows_date(style) ? variant(style, general_format) : style;
}

quint16 Styles::for_long_number(quint16 style) {
    return shows_date(style) || shows_exponent(style) ? variant(style, whole_number_format) : style;
}

void Styles::write(Bytes &stream) const {
    constexpr QStringView code = uR"(yyyy\/mm\/dd)";
    if (date_format_used)
        append_record(stream, Id::format, pack(date_format, quint16(code.size()), wide_text) + utf16(code));
    for (const Bytes &style : styles) append_record(stream, Id::xf, style);
}

Bytes Styles::updated_checksum(Bytes body) const {
    constexpr std::size_t count_at = 14, checksum_at = 16;
    auto checksum = field<quint32>(body, checksum_at);
    for (std::size_t i = template_count; i < styles.size(); ++i) checksum = continue_checksum(checksum, styles[i]);
    set_field<quint16>(body, count_at, styles.size());
    set_field<quint32>(body, checksum_at, checksum);
    return body;
}

bool Styles::is_cell_style(std::size_t style) const {
    constexpr quint16 is_named_style = 0x0004;
    return style < styles.size() && !(field<quint16>(styles[style], type_at) & is_named_style);
}

bool Styles::shows_date(quint16 style) const {
    return dates.shows_date(style) || format_of(style) == date_format;
}

// General, and Text, which shows a number in the same way. Some programs give them codes and ids of their own.
bool Styles::shows_exponent(quint16 style) const {
    const quint16 format = format_of(style);
    const auto code = codes.find(format);
    if (code == codes.end()) return format == general_format || format == text_format;
    return code->second == u"@" || code->second.compare(u"General", Qt::CaseInsensitive) == 0;
}

quint16 Styles::format_of(quint16 style) const {
    return field<quint16>(styles[style], format_at);
}

quint16 Styles::variant(quint16 style, quint16 format) {
    constexpr std::size_t max_styles = 4050;
    constexpr quint8 own_format = 0x04, has_extension = 0x02;
    if (const auto found = variants.find({style, format}); found != variants.end()) return found->second;
    require(styles.size() < max_styles, "模板中的单元格格式过多。");
    Bytes body = styles[style];
    set_field<quint16>(body, format_at, format);
    set_field<quint8>(body, own_parts_at, field<quint8>(body, own_parts_at) | own_format);
    set_field<quint8>(body, extension_at, field<quint8>(body, extension_at) & ~has_extension);
    styles.push_back(body);
    return variants[{style, format}] = styles.size() - 1;
}

} // namespace workbook
