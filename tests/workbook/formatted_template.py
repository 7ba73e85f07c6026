"""formatted_template.py make|describe FILE: a template with formats of its own, and what has become of them."""

import sys

import xlrd
import xlwt


def make(path):
    book = xlwt.Workbook()
    book.dates_1904 = True
    sheet = book.add_sheet("Form")
    for column, code in enumerate(["0.00", "General", "General", "General", "d.m.yy"]):
        sheet.write(0, column, "旧", xlwt.easyxf("font: bold on", code))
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
