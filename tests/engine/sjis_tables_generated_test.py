#!/usr/bin/env python3
"""The code page 932 tables in engine/base are what scripts/gen_sjis_tables.py writes: the
generator run into a fresh folder must give the checked-in files byte for byte."""

import filecmp
import os
import subprocess
import sys
import tempfile

NAMES = ["sjis_decode_table.inc", "sjis_encode_table.inc", "sjis_variant_table.inc"]


def main():
    root = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, os.path.join(root, "scripts", "gen_sjis_tables.py"),
                        folder], check=True)
        differ = [n for n in NAMES if not filecmp.cmp(os.path.join(folder, n),
                                                      os.path.join(root, "engine", "base", n),
                                                      shallow=False)]
    if differ:
        print("not as generated: " + ", ".join(differ))
        return 1
    print("all %d tables as generated" % len(NAMES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
