#include "platform/workbook/container_checks.h"

#include <zlib.h>

namespace workbook {
namespace {

// The chains in which a compound file ([MS-CFB]) links its sectors.
class Sectors {
public:
    explicit Sectors(ByteView file) : file(file), shift(field<quint16>(file, shift_at)) {
        require(shift == 9 || shift == 12);
    }

    std::size_t size() const { return std::size_t(1) << shift; }
    bool exists(std::size_t sector) const { return sector < file.size() >> shift; }
    quint32 first_of_directory() const { return field<quint32>(file, directory_at); }
    quint32 next(quint32 sector) const { return link(table_sector(sector / links()), sector % links()); }

private:
    static constexpr std::size_t shift_at = 30, directory_at = 48, further_list_at = 68, list_at = 76;
    static constexpr std::size_t listed_in_header = 109;

    std::size_t links() const { return size() / sizeof(quint32); }
    quint32 link(std::size_t sector, std::size_t index) const {
        return field<quint32>(file, (sector + 1) * size() + index * sizeof(quint32));
    }

    // The header lists the first sectors of the table of links; further lists end in a link to the next.
    quint32 table_sector(std::size_t index) const {
        if (index < listed_in_header) return field<quint32>(file, list_at + index * sizeof(quint32));
        const std::size_t listed = links() - 1;
        auto list = field<quint32>(file, further_list_at);
        for (index -= listed_in_header; index >= listed; index -= listed) list = link(list, listed);
        return link(list, index);
    }

    ByteView file;
    int shift;
};

} // namespace

void check_directory_length(ByteView compound_file) {
    constexpr std::size_t entry_size = 128, max_entries = 2048;
    const Sectors sectors(compound_file);
    std::size_t entries = 0;
    for (quint32 sector = sectors.first_of_directory(); sectors.exists(sector); sector = sectors.next(sector)) {
        entries += sectors.size() / entry_size;
        require(entries <= max_entries);
    }
}

// It is enough that some entry is listed with it.
void check_entry_checksum(ByteView archive, ByteView content) {
    constexpr ByteView entry_signature = "PK\1\2";
    constexpr std::size_t checksum_at = 16;
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef *>(content.data()), content.size());
    for (auto at = archive.find(entry_signature); at != ByteView::npos; at = archive.find(entry_signature, at + 1))
        if (field<quint32>(archive, at + checksum_at) == checksum) return;
    throw Error(fault::damaged);
}

} // namespace workbook
