"""formatted_template.py make|describe FILE: a template with formats of its own, and what has become of them."""

import struct
import sys

import xlrd
import xlwt

from check_xls import XF, XF_CRC, checksum


class Workbook(xlwt.Workbook):
    """Adds the checksum of the styles, as Excel does since 2007."""

    def _Workbook__all_fonts_num_formats_xf_styles_rec(self):
        records = super()._Workbook__all_fonts_num_formats_xf_styles_rec()
        styles = [rest[:20] for rest in records.split(struct.pack("<HH", XF, 20))[1:]]
        return records + struct.pack("<HHH12xHI", XF_CRC, 20, XF_CRC, len(styles), checksum(b"".join(styles)))


def make(path):
    book = Workbook()
    book.dates_1904 = True
    sheet = book.add_sheet("Form")
    for column, code in enumerate(["0.00", "General", "General", "General", "d.m.yy"]):
        sheet.write(0, column, "旧", xlwt.easyxf("font: bold on", code))
    sheet.write(1, 0, "旧", xlwt.easyxf("font: bold on", "d.m.yy"))
    sheet.row(1).set_style(xlwt.easyxf("font: bold on", "0.0"))
    sheet.col(1).width = 30 * 256
    sheet.col(5).set_style(xlwt.easyxf("font: bold on", "0%"))
    book.add_sheet("Notes").write(0, 0, "旧")
    book.active_sheet = 1
    book.save(path)


def describe(path):
    """A line for each cell of the first sheet that has a style: place, weight, number format, column width."""
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    for row in range(sheet.nrows):
        for column in range(sheet.ncols):
            if sheet.cell_type(row, column) == xlrd.XL_CELL_EMPTY:
                continue
            style = book.xf_list[sheet.cell_xf_index(row, column)]
            weight = "bold" if book.font_list[style.font_index].bold else "plain"
            code = book.format_map[style.format_key].format_str
            print(xlrd.cellname(row, column), weight, code, sheet.computed_column_width(column) // 256)


{"make": make, "describe": describe}[sys.argv[1]](sys.argv[2])
