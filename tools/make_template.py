#!/usr/bin/python3
"""Makes assets/excelfile/template.xls: one empty sheet, to be printed on A4 without header or footer."""

from pathlib import Path

import xlwt

book = xlwt.Workbook(encoding="utf-8")
book.owner = "vorq"
sheet = book.add_sheet("Sheet1")
sheet.sheet_visible = sheet.selected = True  # the active sheet
sheet.header_str = sheet.footer_str = b""
sheet.print_centered_horz = False
book.save(Path(__file__).resolve().parent.parent / "assets/excelfile/template.xls")
