"""setup_test.py PATH_OF_VORQ_SETUP"""

import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop()
ASSETS = Path(__file__).parents[2] / "assets"


class Setup(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "新 文件夹"

    def run_setup(self, typed, password=None):
        return self.setup(typed, password).returncode

    def setup(self, typed, password=None):
        environment = {name: value for name, value in os.environb.items() if name != b"VORQ_ADMIN_PASSWORD"}
        if password is not None:
            environment[b"VORQ_ADMIN_PASSWORD"] = password
        return subprocess.run([PROGRAM, self.folder], input=typed, env=environment, capture_output=True)

    def test_there_is_no_default_password(self):
        self.assertEqual([self.run_setup(b""), self.run_setup(b"  \n")], [1, 1])
        self.assertFalse(self.folder.exists())

    def test_a_password_that_is_not_utf8_is_refused(self):
        gbk = "密码".encode("gbk")
        for typed, password in [(gbk + b"\n", None), (b"", gbk), (b"", b"secret\xe5")]:
            done = self.setup(typed, password)
            self.assertEqual(done.returncode, 1)
            self.assertIn("UTF-8", done.stderr.decode())
            self.assertFalse(self.folder.exists())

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
