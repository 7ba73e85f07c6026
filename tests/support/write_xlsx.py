#!/usr/bin/python3
"""write_xlsx.py FILE ROWS [xlsxwriter]: writes an .xlsx with openpyxl, or XlsxWriter, as other programs write them.

ROWS is JSON, a list of rows from row 1 on, each a list of cells. A text that starts with "=" is a formula, which
openpyxl stores without a result and XlsxWriter with the result 0, in a workbook that asks to be calculated on
opening. Every cell is bold, so a row of nulls is a row of formatting alone.

For XlsxWriter, a cell {"array": "=...", "rows": N, "dynamic": true} is an array formula, dynamic if so marked, whose
range goes N rows down from it. XlsxWriter pads the range's other cells with the result 0.
"""

import json
import sys

rows = json.loads(sys.argv[2])
if sys.argv[3:] == ["xlsxwriter"]:
    import xlsxwriter

    with xlsxwriter.Workbook(sys.argv[1]) as book:
        sheet, bold = book.add_worksheet(), book.add_format({"bold": True})
        arrays = []
        for row, cells in enumerate(rows):
            for column, value in enumerate(cells):
                if isinstance(value, dict):
                    arrays.append((row, column, value))
                else:
                    sheet.write(row, column, value, bold)
        for row, column, array in arrays:  # last, since the cells of their ranges are written as nulls too
            write = sheet.write_dynamic_array_formula if array.get("dynamic") else sheet.write_array_formula
            write(row, column, row + array["rows"] - 1, column, array["array"], bold)
else:
    import openpyxl
    from openpyxl.styles import Font

    book = openpyxl.Workbook()
    for row, cells in enumerate(rows, 1):
        for column, value in enumerate(cells, 1):
            book.active.cell(row, column, value).font = Font(bold=True)
    book.save(sys.argv[1])
