"""setup_test.py PATH_OF_VORQ_SETUP"""

import ctypes
import ctypes.util
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import termios
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop()
ASSETS = Path(__file__).parents[2] / "assets"
SODIUM = ctypes.CDLL(ctypes.util.find_library("sodium"))
SODIUM.crypto_pwhash_str_verify.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_ulonglong]


def environment_without_password():
    return {name: value for name, value in os.environb.items() if name != b"VORQ_ADMIN_PASSWORD"}


class Setup(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "新 文件夹"

    def run_setup(self, typed, password=None):
        return self.setup(typed, password).returncode

    def setup(self, typed, password=None):
        environment = environment_without_password()
        if password is not None:
            environment[b"VORQ_ADMIN_PASSWORD"] = password
        return subprocess.run([PROGRAM, self.folder], input=typed, env=environment, capture_output=True)

    def test_there_is_no_default_password(self):
        self.assertEqual([self.run_setup(b""), self.run_setup(b"  \n")], [1, 1])
        self.assertFalse(self.folder.exists())

    def test_a_password_that_the_login_cannot_take_is_refused(self):
        gbk = "密码".encode("gbk")
        cases = [(gbk + b"\n", None, "UTF-8"), (b"", gbk, "UTF-8"), (b"", b"secret\xe5", "UTF-8"),
                 (b"ab\0cd\n", None, "控制字符"), (b"\t\n", None, "控制字符"), (b"", b"\t", "控制字符"),
                 (b"", b"abc\r\r", "控制字符"), (b"", b"ab\ncd", "控制字符"), (b"abc\nxyz\n", None, "控制字符"),
                 (b"abc\n\n", None, "控制字符")]
        for typed, password, reason in cases:
            done = self.setup(typed, password)
            self.assertEqual(done.returncode, 1)
            self.assertIn(reason, done.stderr.decode())
            self.assertIn("登录时无法输入，所以没有建立数据文件夹", done.stderr.decode())
            self.assertFalse(self.folder.exists())

    def test_the_line_end_after_a_password_is_taken_off(self):
        notepad = "\ufeffXiao-2026\r\n".encode()
        cases = [(notepad, None, b"Xiao-2026"), (b"", notepad.rstrip(b"\n"), b"Xiao-2026"),
                 (b"", b"abc\r", b"abc"), (b"", b"abc\n", b"abc")]
        for typed, password, meant in cases:
            self.assertEqual(self.run_setup(typed, password), 0)
            database = sqlite3.connect(self.folder / "duv.mdb")
            (stored,) = database.execute("SELECT u_mm FROM userinfo").fetchone()
            database.close()
            self.assertEqual(SODIUM.crypto_pwhash_str_verify(stored.encode(), meant, len(meant)), 0, (typed, password))
            (self.folder / "duv.mdb").unlink()

    def test_the_terminal_echoes_again_however_the_prompt_ends(self):
        for ending in [signal.SIGINT, signal.SIGTERM, signal.SIGHUP]:
            leader, follower = os.openpty()
            with subprocess.Popen([PROGRAM, self.folder], stdin=follower, stderr=subprocess.PIPE,
                                  env=environment_without_password()) as run:
                run.stderr.read(len("请为用户 admin 设置密码：".encode()))
                self.assertFalse(termios.tcgetattr(follower)[3] & termios.ECHO)
                run.send_signal(ending)
                self.assertEqual(run.wait(), -ending)
            self.assertTrue(termios.tcgetattr(follower)[3] & termios.ECHO, ending)
            self.assertFalse(self.folder.exists())
            os.close(leader)
            os.close(follower)

    def test_the_typing_stays_hidden_after_a_stop(self):
        leader, follower = os.openpty()
        self.addCleanup(os.close, leader)
        self.addCleanup(os.close, follower)
        # A group of its own, which its parent's keeps from being orphaned: else the stop would be ignored.
        run = subprocess.Popen([PROGRAM, self.folder], stdin=follower, stderr=subprocess.PIPE,
                               stdout=subprocess.DEVNULL, env=environment_without_password(), process_group=0)
        self.addCleanup(run.stderr.close)
        self.addCleanup(run.wait)
        self.addCleanup(run.kill)  # a stopped program would keep the test waiting
        echoes = lambda: bool(termios.tcgetattr(follower)[3] & termios.ECHO)

        run.stderr.read(len("请为用户 admin 设置密码：".encode()))
        run.send_signal(signal.SIGTSTP)
        self.assertTrue(os.WIFSTOPPED(os.waitpid(run.pid, os.WUNTRACED)[1]))
        self.assertTrue(echoes())
        run.send_signal(signal.SIGCONT)
        self.assertTrue(os.WIFCONTINUED(os.waitpid(run.pid, os.WCONTINUED)[1]))
        deadline = time.monotonic() + 5
        while echoes() and time.monotonic() < deadline:
            time.sleep(0.01)
        self.assertFalse(echoes())
        os.write(leader, b"secret\n")
        run.stderr.read(len("\n请再输入一次：".encode()))
        self.assertFalse(echoes())
        os.write(leader, b"secret\n")
        self.assertEqual(run.wait(), 0)
        self.assertTrue(echoes())

    def test_a_second_run_adds_what_is_missing_and_brings_the_manual_up_to_date(self):
        self.assertEqual(self.run_setup(b"secret\n"), 0)
        database, template = self.folder / "duv.mdb", self.folder / "excelfile/template.xls"
        users = sqlite3.connect(database).execute("SELECT u_yhm, substr(u_mm, 1, 10), flag FROM userinfo").fetchall()
        self.assertEqual(users, [("admin", "$argon2id$", 1)])

        content, files = database.read_bytes(), set(self.folder.rglob("*"))
        manual = [self.folder / "操作说明.files" / name for name in ("操作说明.htm", "roster.png", "login.png")]
        template.write_text("the school's own")
        (self.folder / "logo.ico").unlink()
        for outdated in manual[:2]:
            outdated.write_text("an older version's")
        unchanged = manual[2].stat().st_ino
        self.assertEqual(self.run_setup(b"other\n"), 0)
        self.assertEqual((database.read_bytes(), template.read_text()), (content, "the school's own"))
        self.assertEqual(set(self.folder.rglob("*")), files)
        for page in manual:
            self.assertEqual(page.read_bytes(), (ASSETS / page.relative_to(self.folder)).read_bytes())
        self.assertEqual(manual[2].stat().st_ino, unchanged)  # nothing written where it is up to date

unittest.main()
