#pragma once

// The workbook stream of an .xls (BIFF8, see [MS-XLS]) is a run of records: an id, a size and a body.

#include "platform/workbook/bytes.h"

#include <vector>

namespace workbook {

enum class Id : quint16 {
    formula = 0x0006,
    eof = 0x000A,
    calc_count = 0x000C,
    calc_mode = 0x000D,
    calc_ref_mode = 0x000F,
    calc_delta = 0x0010,
    calc_iter = 0x0011,
    header = 0x0014,
    footer = 0x0015,
    extern_sheet = 0x0017,
    name = 0x0018,
    note = 0x001C,
    date_1904 = 0x0022,
    print_row_col = 0x002A,
    print_grid = 0x002B,
    file_pass = 0x002F,
    continuation = 0x003C,
    window1 = 0x003D,
    consolidation = 0x0050,
    def_col_width = 0x0055,
    object = 0x005D,
    calc_save_recalc = 0x005F,
    col_info = 0x007D,
    guts = 0x0080,
    ws_bool = 0x0081,
    grid_set = 0x0082,
    h_center = 0x0083,
    v_center = 0x0084,
    bound_sheet = 0x0085,
    standard_width = 0x0099,
    setup = 0x00A1,
    pivot_view = 0x00B0,
    mul_rk = 0x00BD,
    mul_blank = 0x00BE,
    rich_label = 0x00D6,
    db_cell = 0x00D7,
    xf = 0x00E0,
    merge_cells = 0x00E5,
    drawing = 0x00EC,
    sst = 0x00FC,
    label_sst = 0x00FD,
    ext_sst = 0x00FF,
    tab_ids = 0x013D,
    sup_book = 0x01AE,
    recalc_id = 0x01C1,
    ent_ex_u2 = 0x01C2,
    dimensions = 0x0200,
    blank = 0x0201,
    number = 0x0203,
    label = 0x0204,
    bool_err = 0x0205,
    string = 0x0207,
    row = 0x0208,
    index = 0x020B,
    array = 0x0221,
    default_row_height = 0x0225,
    table = 0x0236,
    window2 = 0x023E,
    rk = 0x027E,
    format = 0x041E,
    shared_formula = 0x04BC,
    bof = 0x0809,
    xf_crc = 0x087C,
};

inline constexpr std::size_t header_size = 4;
inline constexpr std::size_t max_body_size = 8224;
inline constexpr quint16 biff8 = 0x0600;
// The flag before a text's characters: they take two bytes each, not one.
inline constexpr quint8 wide_text = 0x01;

// A record together with the continuation records that carry the rest of a long body.
struct Record {
    Id id;
    ByteView raw; // as in the stream, headers and all

    // The body up to the first continuation.
    ByteView body() const { return raw.substr(header_size, field<quint16>(raw, 2)); }
    // The body and each continuation's.
    std::vector<ByteView> pieces() const;
    Bytes whole_body() const;
};

using Records = std::vector<Record>;

// The records from the BOF at `offset` to its EOF. A substream within it, an embedded chart, is one `bof` record, so
// that the chart's data are never taken for cells.
Records read_substream(ByteView stream, std::size_t offset = 0);

// Adds continuation records for a long body.
void append_record(Bytes &stream, Id id, ByteView body = {});

} // namespace workbook
