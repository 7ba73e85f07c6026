"""office.py FILE FORMAT FOLDER: has LibreOffice open FILE and save it into FOLDER as xls, xlsx or fods."""

import subprocess
import sys
from pathlib import Path


def convert(file, ending, folder):
    profile = Path(folder, "profile").resolve().as_uri()  # its own, so that tests can run side by side
    command = ["soffice", f"-env:UserInstallation={profile}", "--headless", "--convert-to", ending, "--outdir", folder]
    # A first start in a new profile now and then fails without converting; a second start goes through.
    if subprocess.run([*command, file], capture_output=True).returncode != 0:
        subprocess.run([*command, file], check=True, capture_output=True)
    return Path(folder, f"{Path(file).stem}.{ending}")


if __name__ == "__main__":
    convert(*sys.argv[1:])
