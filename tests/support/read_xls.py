#!/usr/bin/python3
"""read_xls.py FILE: prints an .xls as xlrd, a reader that is not ours, sees it.

{"sheets": [{"name": ..., "active": bool, "rows": [[cell, ...], ...]}]}
A cell is null, a string, a number or {"date": "yyyy-mm-dd"}. All rows of a sheet are equally long.
"""

import json
import sys

import xlrd


def cell_value(cell, book):
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return None
    if cell.ctype == xlrd.XL_CELL_DATE:
        return {"date": xlrd.xldate_as_datetime(cell.value, book.datemode).date().isoformat()}
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return "TRUE" if cell.value else "FALSE"
    if cell.ctype == xlrd.XL_CELL_ERROR:
        return xlrd.error_text_from_code[cell.value]
    if cell.ctype == xlrd.XL_CELL_NUMBER and cell.value.is_integer():
        return int(cell.value)
    return cell.value


def read_sheets(path):
    book = xlrd.open_workbook(path, logfile=sys.stderr)
    return [
        {
            "name": sheet.name,
            "active": bool(sheet.sheet_visible),  # xlrd's word for the sheet on which the file opens
            "rows": [[cell_value(cell, book) for cell in row] for row in sheet.get_rows()],
        }
        for sheet in book.sheets()
    ]


if __name__ == "__main__":
    print(json.dumps({"sheets": read_sheets(sys.argv[1])}))
