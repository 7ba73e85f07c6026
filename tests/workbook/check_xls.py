"""check_xls.py FILE: holds an .xls to the rules on which Excel insists and which xlrd and LibreOffice let pass."""

import struct
import sys
from collections import namedtuple

from xlrd.compdoc import CompDoc

BOF, EOF, CONTINUE, BOUND_SHEET, WINDOW1, WINDOW2, TAB_IDS, SUP_BOOK = 0x809, 0xA, 0x3C, 0x85, 0x3D, 0x23E, 0x13D, 0x1AE
SST, EXT_SST, LABEL_SST, XF, XF_CRC, FORMULA, SHARED_FORMULA, ARRAY = 0xFC, 0xFF, 0xFD, 0xE0, 0x87C, 0x6, 0x4BC, 0x221
DIMENSIONS, ROW, INDEX, DB_CELL, COL_INFO = 0x200, 0x208, 0x20B, 0xD7, 0x7D
SINGLE_CELLS = {LABEL_SST, FORMULA, 0x201, 0x203, 0x204, 0x205, 0x27E}

Record = namedtuple("Record", "id pieces")


def substream(stream, offset):
    """Its own records, without those of embedded charts, and the offset after it."""
    assert struct.unpack_from("<H", stream, offset) == (BOF,), "an offset leads to no BOF"
    records, depth = [], 0
    while depth or not records:
        id, size = struct.unpack_from("<HH", stream, offset)
        assert size <= 8224, "a record is too long"
        body = stream[offset + 4 : offset + 4 + size]
        offset += 4 + size
        depth += id == BOF
        if depth == 1 and id == CONTINUE:
            records[-1].pieces.append(body)
        elif depth == 1:
            records.append(Record(id, [body]))
        depth -= id == EOF
    return records, offset


def fields(records, ids, layout):
    ids = ids if isinstance(ids, set) else {ids}
    return [struct.unpack_from(layout, record.pieces[0]) for record in records if record.id in ids]


def check_text_splits(pieces):
    """Returns the number of texts. One may be split only after a character, and goes on after a flag byte."""
    pieces, count = [pieces[0][8:], *pieces[1:]], 0
    piece = memoryview(b"")
    while piece or any(pieces):
        while not piece:
            piece = memoryview(pieces.pop(0))
        length, flags = struct.unpack_from("<HB", piece)
        head = struct.Struct("<3x" + "H" * (flags >> 3 & 1) + "I" * (flags >> 2 & 1))
        extras = head.unpack_from(piece)
        trailer = sum(extras) + (3 * extras[0] if flags & 8 else 0)
        piece = piece[head.size :]
        while length << (flags & 1) > len(piece):
            assert piece and not (flags & 1 and (len(piece) % 2 or 0xD8 <= piece[-1] <= 0xDB)), "a text is split badly"
            length -= len(piece) >> (flags & 1)
            flags, piece = pieces[0][0], memoryview(pieces.pop(0))[1:]
        piece = piece[length << (flags & 1) :]
        while trailer > len(piece):
            trailer, piece = trailer - len(piece), memoryview(pieces.pop(0))
        piece, count = piece[trailer:], count + 1
    return count


def checksum(data):
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = (crc << 1 ^ (0xAF if crc >> 31 else 0)) & 0xFFFFFFFF
    return crc


def check_globals(book, sheets):
    (table,) = [record for record in book if record.id == SST]
    references = sum(record.id == LABEL_SST for sheet in sheets for record in sheet)
    assert fields(book, SST, "<II") == [(references, check_text_splits(table.pieces))], "the string table's counts"
    selected = [tab for tab, sheet in enumerate(sheets) if fields(sheet, WINDOW2, "<H")[0][0] & 0x200]
    assert [(tab, 1) for tab in selected] == fields(book, WINDOW1, "<10xH2xH")[:1], "not one selected, active sheet"
    assert all(count == len(sheets) for count, kind in fields(book, SUP_BOOK, "<HH") if kind == 0x401)
    for ids in (record.pieces[0] for record in book if record.id == TAB_IDS):
        assert len(set(struct.iter_unpack("<H", ids))) == len(ids) // 2 == len(sheets), "the sheets' ids"
    styles = [record.pieces[0] for record in book if record.id == XF]
    assert fields(book, XF_CRC, "<14xHI") in ([], [(len(styles), checksum(b"".join(styles)))]), "the styles' checksum"


def check_sheet(sheet, style_count):
    cells = fields(sheet, SINGLE_CELLS, "<HHH")
    assert cells == sorted(cells) and len({cell[:2] for cell in cells}) == len(cells), "the order of the cells"
    ((top, bottom, left, right),) = fields(sheet, DIMENSIONS, "<IIHH")
    assert all(top <= row < bottom and left <= column < right and style < style_count for row, column, style in cells)
    assert {cell[0] for cell in cells} <= {row for row, in fields(sheet, ROW, "<H")}, "a cell without its row"
    ranges = fields(sheet, COL_INFO, "<HH")
    assert all(before[1] < after[0] for before, after in zip(ranges, ranges[1:])), "columns overlap"
    owners = {cell.pieces[0][:4] for cell, then in zip(sheet, sheet[1:]) if then.id in (SHARED_FORMULA, ARRAY)}
    formulas = [record.pieces[0] for record in sheet if record.id == FORMULA]
    assert all(body[23:27] in owners for body in formulas if body[20:23] == b"\5\0\1"), "a shared formula is lost"


def check(path):
    with open(path, "rb") as file:
        stream = CompDoc(file.read()).get_named_stream("Workbook")
    book, end = substream(stream, 0)
    sheets = []
    for (offset,) in fields(book, BOUND_SHEET, "<I"):
        assert offset == end, "the sheets do not follow one another"
        sheet, end = substream(stream, offset)
        sheets.append(sheet)
    assert not any(record.id in (INDEX, DB_CELL, EXT_SST) for part in (book, *sheets) for record in part), "old offsets"
    check_globals(book, sheets)
    for sheet in sheets:
        if fields(sheet, BOF, "<2xH") == [(0x10,)]:
            check_sheet(sheet, sum(record.id == XF for record in book))


if __name__ == "__main__":
    check(sys.argv[1])
