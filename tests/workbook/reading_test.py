"""Workbooks that other programs write, as dump-cells (named by $DUMP_CELLS) reads them."""

import json
import os
import struct
import subprocess
import tempfile
import unittest
import zipfile
from datetime import date, datetime, time
from pathlib import Path

import openpyxl
import xlsxwriter
import xlwt
from openpyxl.chart import BarChart
from openpyxl.utils.datetime import CALENDAR_MAC_1904, CALENDAR_WINDOWS_1900
from xlwt.CompoundDoc import XlsDoc

import office

DAY = ["date", "2008-08-08"]
# What is written, in which number format, and what has to be read.
CASES = [
    ("0012", "General", ["text", "0012"]),
    (" 张 三\n𠮷", "General", ["text", " 张 三\n𠮷"]),
    *[(n, "General", ["number", n]) for n in (0, -7, 85.1, -0.07, 0.5, 1e-9, 2**29, 430102200808, 999999999999999)],
    (True, "General", ["bool", True]),
    (False, "General", ["bool", False]),
    *[(date(2008, 8, 8), code, DAY) for code in ("M/D/YY", 'yyyy"年"m"月"d"日"', '[DBNum1][$-804]m"月";@', "yyyy.mm")],
    (datetime(2008, 8, 8, 23, 59), "yyyy-mm-dd hh:mm:ss.000", DAY),
    (time(12), "h:mm", ["number", 0.5]),
    *[(90, code, ["number", 90]) for code in ('0"days"', "[Red]0.0\\m", "0.00E+00", "[h]:mm", "mm:ss", "G/通用格式")],
    (20080012, "yyyy/mm/dd", ["number", 20080012]),
]
SCHOOL = [
    [1, 1, "number", 42],
    *[[row, 1, "number", 7] for row in (2, 3, 4)],
    [5, 1, "text", "第21"],
    [5, 2, "text", ""],
    [5, 3, "error", "#DIV/0!"],
    [5, 4, "text", "实验Middle"],
    [6, 1, "number", 1],
    [6, 2, "number", 2],
]


def record(id, body=b""):
    return struct.pack("<HH", id, len(body)) + body


def substream(kind, *records):
    return record(0x809, struct.pack("<HH12x", 0x600, kind)) + b"".join(records) + record(0xA)


def links(**targets):
    entries = (f'<Relationship Id="{type}" Type="x/{type}" Target="{target}"/>' for type, target in targets.items())
    return f"<Relationships>{''.join(entries)}</Relationships>"


class Reading(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.file = self.folder / "名单"  # no ending: the content has to tell

    def dump(self):
        return subprocess.run([os.environ["DUMP_CELLS"], self.file], capture_output=True, encoding="utf-8", timeout=60)

    def assert_reads(self, cells):
        result = self.dump()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual([json.loads(line) for line in result.stdout.split("\n")[:-1]], cells)

    def assert_reads_column(self, contents):
        self.assert_reads([[row, 1, *content] for row, content in enumerate(contents, 1)])

    def assert_reads_libreoffice(self, ending):
        self.file = office.convert(Path(__file__).with_name("school.fods"), ending, self.folder)
        self.assert_reads(SCHOOL)

    def write_records(self, globals=b"", sheet=b""):
        def book(offset):
            return substream(5, record(0x85, struct.pack("<IHBB", offset, 0, 1, 0) + b"S"), globals)

        XlsDoc().save(self.file, book(len(book(0))) + substream(0x10, sheet))

    def write_parts(self, rows, strings="", prolog=""):
        parts = {
            "_rels/.rels": links(officeDocument="/xl/book.xml"),
            "xl/_rels/book.xml.rels": links(worksheet="../Sheets/one.xml", sharedStrings="strings.xml"),
            "xl/book.xml": '<x:workbook xmlns:x="x" xmlns:r="r"><x:sheets><x:sheet r:id="worksheet"/></x:sheets>'
            "</x:workbook>",
            "xl/strings.xml": f"<sst>{strings}</sst>",
            "sheets/one.xml": f"{prolog}<worksheet><sheetData>{rows}</sheetData></worksheet>",
        }
        with zipfile.ZipFile(self.file, "w") as archive:
            for name, content in parts.items():
                archive.writestr(name, content)


class Xls(Reading):
    def write_column(self, contents, dates_1904=False):
        book = xlwt.Workbook()
        book.dates_1904 = dates_1904
        sheet = book.add_sheet("一")
        for row, (value, style) in enumerate(contents):
            sheet.write(row, 0, value, style)
        book.add_sheet("二").write(0, 1, "not the first sheet")
        book.active_sheet = 1
        book.save(self.file)

    def test_kinds_in_both_date_systems(self):
        for dates_1904 in (False, True):
            self.write_column([(value, xlwt.easyxf(num_format_str=code)) for value, code, _ in CASES], dates_1904)
            self.assert_reads_column(expected for *_, expected in CASES)

    def test_texts_across_continuations(self):
        texts = [f"{'学生' * (i % 40)}{i}" for i in range(3000)] + ["长" * 20000, "é" * 20000]
        self.write_column((text, xlwt.Style.default_style) for text in texts)
        self.assert_reads_column(["text", text] for text in texts)

    def test_records_that_only_excel_writes(self):
        # A text that turns wide in mid-word, and whose runs and phonetics spill over into a further continuation.
        strings = record(0xFC, struct.pack("<IIHBHI", 2, 2, 3, 0x0C, 1, 2) + b"ab")
        strings += record(0x3C, b"\1" + "文".encode("utf-16le") + b"\0") + record(0x3C, bytes(5) + b"\1\0\0c")
        cells = [
            record(0xFD, struct.pack("<HHHI", 0, 0, 0, 0)),
            record(0xFD, struct.pack("<HHHI", 0, 1, 0, 1)),
            record(0xBD, struct.pack("<HHHiHiH", 1, 0, 0, -5 << 2 | 2, 0, 8510 << 2 | 3, 1)),
            record(0x204, struct.pack("<HHHHB", 2, 0, 0, 1, 0) + b"d"),
            record(0x205, struct.pack("<HHHBB", 2, 1, 0, 0x2A, 1)),
            record(0x6, struct.pack("<HHHBxB3xH8x", 2, 2, 0, 1, 1, 0xFFFF)),
            substream(0x20, record(0x203, struct.pack("<HHHd", 0, 0, 0, 99))),  # a chart's copy of its data
        ]
        self.write_records(strings, b"".join(cells))
        first_rows = [[1, 1, "text", "ab文"], [1, 2, "text", "c"], [2, 1, "number", -5], [2, 2, "number", 85.1]]
        self.assert_reads([*first_rows, [3, 1, "text", "d"], [3, 2, "error", "#N/A"], [3, 3, "bool", True]])

    def test_libreoffice(self):
        self.assert_reads_libreoffice("xls")


class Xlsx(Reading):
    def test_kinds_in_both_date_systems(self):
        for epoch in (CALENDAR_WINDOWS_1900, CALENDAR_MAC_1904):
            book = openpyxl.Workbook()
            book.epoch = epoch
            for row, (value, code, _) in enumerate(CASES, 1):
                book.active.cell(row, 1, value).number_format = code
            book.create_chartsheet(index=0).add_chart(BarChart())
            book.save(self.file)
            self.assert_reads_column(expected for *_, expected in CASES)

    def test_every_form_of_cell(self):
        cases = [
            ('<c t="s"><v>0</v></c>', ["text", "张 三"]),
            ('<c t="inlineStr"><is><t>a_x000D_&amp;_x005F_x000D_</t></is></c>', ["text", "a\r&_x000D_"]),
            ('<c t="str"><f>""</f><v/></c><c s="1"/>', ["text", ""]),
            ("<c><f>1+1</f><v/></c>", ["uncalculated", None]),
            ('<c t="str"><f>A1</f></c>', ["uncalculated", None]),
            ('<c t="e"><f>1/0</f><v>#DIV/0!</v></c>', ["error", "#DIV/0!"]),
            ("<c><v>430102200808081234</v></c>", ["number", 430102200808081234]),
            ("<c><v>4.3010220080808102E+17</v></c>", ["number", 430102200808081000]),
            ("<c><v>85.099999999999994</v></c>", ["number", 85.1]),
            ('<c t="d"><v>2008-08-08T20:00:00Z</v></c>', DAY),
        ]
        strings = '<si><r><rPr><b/></rPr><t>张</t></r><r><t> </t></r><r><t>三</t></r><rPh><t>zhang</t></rPh></si>'
        self.write_parts("".join(f"<row>{cell}</row>" for cell, _ in cases), strings)
        self.assert_reads_column(expected for _, expected in cases)

    def test_formulas_in_a_workbook_that_asks_for_a_calculation_on_load(self):
        with xlsxwriter.Workbook(self.file) as book:
            sheet = book.add_worksheet()
            sheet.write_column(0, 0, [7, "=A1+1", '="甲"', "=A1>1", "x"])
            sheet.write_formula(5, 0, "=A1*2", None, 14)
            # Only the first cell of an array formula's range holds the formula; XlsxWriter pads the others with 0.
            sheet.write_array_formula(6, 0, 7, 1, "{=A1:B2}")
            sheet.write_dynamic_array_formula(8, 0, 9, 0, "=A1:A2")
            sheet.write_column(6, 2, [1, None, 2])
            sheet.write_row(8, 1, [3])
            sheet.write(10, 0, "y")
        values = {(1, 1): 7, (5, 1): "x", (7, 3): 1, (9, 2): 3, (9, 3): 2, (11, 1): "y"}
        results = {cell: 0 for cell in [(2, 1), (3, 1), (4, 1), (7, 1), (7, 2), (8, 1), (8, 2), (9, 1), (10, 1)]}
        results[6, 1] = 14

        def read_as(result):
            cells = {cell: ["text" if isinstance(value, str) else "number", value] for cell, value in values.items()}
            cells |= {cell: result(value) for cell, value in results.items()}
            return [[*cell, *content] for cell, content in sorted(cells.items())]

        self.assert_reads(read_as(lambda _: ["uncalculated", None]))
        with zipfile.ZipFile(self.file) as archive:
            parts = {name: archive.read(name) for name in archive.namelist()}
        parts["xl/workbook.xml"] = parts["xl/workbook.xml"].replace(b'fullCalcOnLoad="1"', b'fullCalcOnLoad="0"')
        with zipfile.ZipFile(self.file, "w") as archive:
            for name, content in parts.items():
                archive.writestr(name, content)
        self.assert_reads(read_as(lambda value: ["number", value]))

    def test_the_farthest_cell(self):
        self.write_parts('<row r="1048576"><c r="XFC1048576"/><c><v>1</v></c></row>')
        self.assert_reads([[1048576, 16384, "number", 1]])

    def test_libreoffice(self):
        self.assert_reads_libreoffice("xlsx")


class Refusals(Reading):
    def assert_refused(self, reason):
        result = self.dump()
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertIn(reason, result.stderr)

    def edit(self, change):
        self.file.write_bytes(change(self.file.read_bytes()))

    def test_other_files(self):
        self.assert_refused("无法打开")
        for content in ("", "学号,姓名\n1,张三", "<html><table/></html>"):
            self.file.write_text(content, "utf-8")
            self.assert_refused("不是 Excel 工作簿")
        with zipfile.ZipFile(self.file, "w") as archive:
            archive.writestr("content.xml", "<document/>")
        self.assert_refused("不是 Excel 工作簿")
        XlsDoc().save(self.file, record(0x809, struct.pack("<HH4x", 0x500, 5)))
        self.assert_refused("Excel 95")

    def test_encrypted(self):
        self.write_records(record(0x2F, bytes(54)))
        self.assert_refused("已加密")

    def test_damaged_xls(self):
        unknown_text, short_number = record(0xFD, struct.pack("<HHHI", 0, 0, 0, 5)), record(0x203, bytes(9))
        for sheet in (unknown_text, short_number, struct.pack("<HH", 0x203, 0xFFFF), record(0x809)):
            self.write_records(sheet=sheet)
            self.assert_refused("已损坏")
        self.write_records(record(0xFC, bytes(10)))  # the last text stops after its length
        self.assert_refused("已损坏")
        self.write_records()
        self.edit(lambda content: content[:1000])
        self.assert_refused("已损坏")

    def test_an_endless_directory(self):
        count, none, end = 54_000, 0xFFFFFFFF, 0xFFFFFFFE
        table_sectors, sectors = 109, 109 + count // 4
        header = bytes.fromhex("d0cf11e0a1b11ae1") + struct.pack("<16x5H10x", 0x3E, 3, 0xFFFE, 9, 6)
        header += struct.pack("<117I", table_sectors, table_sectors, 0, 4096, end, 0, end, 0, *range(table_sectors))
        table = struct.pack(f"<{sectors}I", *range(1, sectors), end).ljust(512 * table_sectors, b"\xff")
        storages = (struct.pack("<64sHBx3I48x", b"a", 4, 1 if i else 5, none, none, i + 1) for i in range(count))
        self.file.write_bytes(header + table + b"".join(storages))  # each storage lies in the one before
        self.assert_refused("已损坏")

    def test_damaged_xlsx(self):
        cells = ['<c t="s"><v>0</v></c>', "<c><v>x</v></c>", '<c r="XFE1"/>', '<c r="A0"/>', "<c>"]
        for cell in [*cells, "<a>" * 500 + "</a>" * 500, f'<c t="str"><v>{"x" * 2_000_000}</v></c>']:
            self.write_parts(f"<row>{cell}</row>")
            self.assert_refused("已损坏")
        self.write_parts("", prolog='<!DOCTYPE worksheet [<!ENTITY a "aaaa">]>')
        self.assert_refused("已损坏")

    def test_a_changed_digit_in_an_archive(self):
        self.write_parts("<row><c><v>85</v></c></row>")
        self.edit(lambda content: content.replace(b"<v>85", b"<v>35"))
        self.assert_refused("已损坏")


if __name__ == "__main__":
    unittest.main()
