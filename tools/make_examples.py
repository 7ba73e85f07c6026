#!/usr/bin/python3
"""Writes the two example lists of made-up students into examples/. Needs python3-xlwt."""

import datetime
import random
from pathlib import Path

import xlwt

EXAMPLES = Path(__file__).resolve().parent.parent / "examples"
ROSTER = ("学号* 姓名* 性别* 出生年月 家庭地址 监护人 监护人联系方式 民族 政治面貌 籍贯 是否走读 来源学校 班级 总分 "
          "语文 数学 英语").split()
EXAMINEES = "学号 考号 姓名 性别 考场号 座号 地（市） 县（区） 学校 班级 成绩".split()
GIVEN_NAMES = {"男": "浩宇 子轩 俊杰 博文 天佑 志远 明哲 嘉豪 思源 一鸣", "女": "欣怡 梓涵 诗雨 雅静 若曦 佳琪 梦瑶 思彤 语嫣 心悦"}
chance = random.Random(2026)


def write(name, headings, rows):
    book = xlwt.Workbook()
    sheet = book.add_sheet("名单")
    date = xlwt.easyxf(num_format_str="yyyy/mm/dd")
    for r, row in enumerate([headings, *rows]):
        for c, value in enumerate(row):
            sheet.col(c).width = 3600
            if value is not None:
                sheet.write(r, c, value, date if isinstance(value, datetime.date) else xlwt.Style.default_style)
    book.save(EXAMPLES / name)


def student(serial):
    surname, gender = chance.choice("赵钱孙李周吴郑王冯陈杨朱何吕张"), chance.choice("男女")
    ability = chance.gauss(76, 9)
    scores = [min(100, round(2 * chance.gauss(ability, 7)) / 2) for _ in range(3)]
    return [2026010000 + serial, surname + chance.choice(GIVEN_NAMES[gender].split()), gender,
            datetime.date(2010, 9, 1) + datetime.timedelta(chance.randrange(365)), f"示例路{serial}号", surname + "家长",
            f"0000-{serial:04}", chance.choice(["汉族"] * 8 + ["回族", "苗族"]), chance.choice(["群众", "团员"]), "示例市",
            chance.choice("是否"), chance.choice(["第一初中", "第二初中"]), None, None, *scores]


students = [student(serial) for serial in range(1, 121)]
write("学生名单.xls", ROSTER, students)
write("考生名单.xls", EXAMINEES,
      [[s[0], None, s[1], s[2], None, None, "示例市", "城关区", "示例中学", 1 + s[0] % 4, sum(s[-3:])] for s in students])
