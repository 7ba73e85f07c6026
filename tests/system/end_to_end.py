"""end_to_end.py BUILD_FOLDER [PICTURE_FOLDER]: both jobs, from a fresh data folder, in the program's real windows.

Needs an X display of its own. With a second argument it also takes the manual's pictures (needs imagemagick).
"""

import collections
import contextlib
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import xlrd
from screen import Window, agree, choose_file, confirm, press, stacked, wait_for, write

BUILD = Path(sys.argv[1]).resolve()
PICTURES = Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else None
EXAMPLES = Path(__file__).resolve().parents[2] / "examples"
os.environ.update(LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb", VORQ_ADMIN_PASSWORD="s3cret")


def picture(window, name):
    if PICTURES:
        window.save_picture(PICTURES / f"{name}.png")


def workbook(path):
    return {sheet.name: [sheet.row_values(row) for row in range(sheet.nrows)]
            for sheet in xlrd.open_workbook(path).sheets()}


def example(name):
    return workbook(EXAMPLES / name)["名单"][1:]


def expect(found, wanted):
    assert found == wanted, f"{found!r} is not {wanted!r}"


@contextlib.contextmanager
def running(*command, **options):
    process = subprocess.Popen(command, **options)
    try:
        yield process
    finally:
        process.kill()
        process.wait()


@contextlib.contextmanager
def signed_in(folder):
    with running(BUILD / "vorq", cwd=folder) as program:
        login = Window("Brevant登录界面")
        press(*"admin", "Tab", *"s3cret")
        picture(login, "login")
        login.leave("Return")
        yield
        Window("Corvane 主界面").click_at(330, 12)
        expect(program.wait(30), 0)


def menu(position, item):
    Window("Corvane 主界面").click_at(40 + 72 * position, 12)
    press(*["Down"] * (item + 1), "Return")


def define_subjects():
    menu(2, 1)
    subjects = Window("科目定义", "app/subjects_window.h")
    for row, name in enumerate(["语文", "数学", "英语"]):
        subjects.click("cb_1")
        subjects.click_row("dw_1", row, across=120)
        press("F2")
        write(name)
    subjects.click("cb_3")
    confirm("提示信息")
    picture(subjects, "subjects")
    subjects.click("cb_4")


def create_batch():
    menu(0, 0)
    batches = Window("新建编班对象", "batches/register_window.h")
    batches.click("cb_1")
    batches.click("sle_1")
    write("2026级高一")
    batches.click("cb_7")
    for row in range(3):
        batches.click_row("dw_3", row)
    picture(batches, "batches")
    batches.click("cb_4")
    confirm("提示")
    batches.click_row("dw_1", 0)
    batches.click("cb_5")
    agree("提示")


def distribute():
    roster = Window("编班界面", "roster/roster_window.h")
    roster.click("cb_4")
    choose_file("选择文件 ", EXAMPLES / "学生名单.xls")
    confirm("提示")
    roster.click("cb_5")
    confirm("提示信息")
    picture(roster, "roster")
    roster.click("cb_9")
    conditions = Window("选择编班条件", "distribution/conditions_window.h")
    press("4")
    picture(conditions, "conditions")
    roster.click_behind(40, 60)  # the roster's buttons wait for the dialog, which stays above the roster
    order = stacked()
    assert order.index(conditions.id) > order.index(roster.id), order
    conditions.bring_forward()
    press("Return")
    confirm("提示")

    roster.click_row("dw_1", 0)
    roster.click("cb_11")
    confirm("提示")
    panel = Window("编班界面", "roster/class_exchange.h")
    panel.click_row("dw_5", 1)
    panel.click_row("dw_6", 2)
    picture(panel, "exchange")
    panel.click("cb_15")
    roster.click("cb_6")
    Window("新建编班对象", "batches/register_window.h").click("cb_6")


def export(order_dialog, path):
    order_dialog.click("cb_1")
    confirm("提示")
    choose_file("选择存储文件目录", path)
    confirm("提示")
    return workbook(path.with_suffix(".xls"))


def export_results(path):
    menu(1, 0)
    results = Window("编班结果", "results/results_window.h")
    results.click("cb_5")
    results.click("dw_6")
    press("Home", "Return")
    results.click("cb_9")
    results.click("cb_4")
    picture(results, "results")
    results.click("cb_14")
    book = export(Window("提示", "results/export_order_window.h"), path)
    results.click("cb_6")
    return book


def check_classes(book):
    classes = [f"{number}班" for number in range(1, 5)]
    expect(list(book), ["学生列表", "平衡统计", "政貌统计", "民族统计", *classes, "Sheet1"])
    placed = [row for name in classes for row in book[name][2:]]
    expect(sorted((row[1], row[2], row[14]) for row in placed),
           [(row[0], row[1], sum(row[14:])) for row in example("学生名单.xls")])
    for gender in "男女":
        heads = collections.Counter(row[3] for row in placed if row[4] == gender)
        assert len(heads) == 4 and max(heads.values()) - min(heads.values()) <= 1, heads


def create_examination():
    menu(0, 1)
    Window("考场安排界面", "exam/list_window.h").click("cb_8")
    batches = Window("新建考试对象", "exam/register_window.h")
    batches.click("cb_1")
    press("F2")
    write("高一期末")
    batches.click("cb_3")
    confirm("提示信息")
    batches.click("cb_4")


def pick_examination(window, picker, query):
    window.click(picker, (150, 12))
    press("Home", "Return")
    window.click(query)


def arrange():
    examinees = Window("考场安排界面", "exam/list_window.h")
    pick_examination(examinees, "dw_3", "cb_10")
    examinees.click("cb_7")
    agree("提示")
    choose_file("选择文件 ", EXAMPLES / "考生名单.xls")
    confirm("提示")

    examinees.click("cb_11")
    Window("考场安排界面", "exam/numbering_panel.h").click("sle_4")
    press("0", "7", "Tab", "Tab", "3", "Tab", "space")
    picture(examinees, "numbering")
    examinees.click("cb_3")
    confirm("提示信息")

    examinees.click("cb_5")
    Window("考场安排界面", "exam/arrangement_panel.h").click("sle_2")
    press("3", "0", "Tab", "space", "Tab", "Tab")
    picture(examinees, "arrangement")
    press("space")
    agree("提示")
    confirm("提示信息")
    examinees.click("cb_4")


def export_rooms(path):
    menu(1, 1)
    rooms = Window("考场安排查询界面", "exam/query_window.h")
    pick_examination(rooms, "dw_2", "cb_1")
    picture(rooms, "rooms")
    rooms.click("cb_10")
    book = export(Window("考试对象导出顺序选择", "exam/export_order_window.h"), path)
    rooms.click("cb_2")
    return book


def check_rooms(book):
    rooms = [f"第{number}考场" for number in range(1, 5)]
    expect(list(book), ["高一期末总明细", *rooms, "Sheet1"])
    seated = [row for name in rooms for row in book[name][2:]]
    expect([(row[4], row[5]) for row in seated], [(room, seat) for room in range(1, 5) for seat in range(1, 31)])
    expect(sorted(row[0] for row in seated), [f"07{serial:03}" for serial in range(1, 121)])
    expect(sorted((row[1], row[2]) for row in seated), [(row[0], row[2]) for row in example("考生名单.xls")])


with tempfile.TemporaryDirectory() as scratch:
    os.environ.update(XDG_CONFIG_HOME=scratch, XDG_CACHE_HOME=scratch, XDG_RUNTIME_DIR=scratch)
    data = Path(scratch) / "学校 数据"
    with running("openbox", "--startup", f"touch {scratch}/ready"):
        wait_for("the window manager", (Path(scratch) / "ready").exists)
        with running(BUILD / "vorq", cwd=scratch) as without_database:
            confirm("不能连接数据库2")
            expect(without_database.wait(30), 1)

        subprocess.run([BUILD / "vorq-setup", data], check=True)
        with signed_in(data):
            define_subjects()
            create_batch()
            distribute()
            results = export_results(data / "编班")
            check_classes(results)
            create_examination()
            arrange()
            seating = export_rooms(data / "考场")
            check_rooms(seating)
        with signed_in(data):
            expect(export_results(data / "编班2"), results)
            expect(export_rooms(data / "考场2"), seating)
