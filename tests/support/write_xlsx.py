#!/usr/bin/python3
"""write_xlsx.py FILE ROWS: writes an .xlsx with openpyxl, as other programs write them.

ROWS is JSON, a list of rows from row 1 on, each a list of cells. A text that starts with "=" is a formula, which
openpyxl stores without a result. Every cell is bold, so a row of nulls is a row of formatting alone.
"""

import json
import sys

import openpyxl
from openpyxl.styles import Font

book = openpyxl.Workbook()
for row, cells in enumerate(json.loads(sys.argv[2]), 1):
    for column, value in enumerate(cells, 1):
        book.active.cell(row, column, value).font = Font(bold=True)
book.save(sys.argv[1])
