#!/usr/bin/env python3
"""scripts/check_layers on small trees that use the real table of docs/architecture.md, and on a copy of the real
tree with one upward include planted."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check_layers"


def run(root, exceptions=None):
    command = [sys.executable, str(SCRIPT), "--root", str(root)]
    if exceptions is not None:
        command += ["--exceptions", str(exceptions)]
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


class SmallTree(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="check_layers_"))
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "docs").mkdir()
        shutil.copy(ROOT / "docs" / "architecture.md", self.root / "docs")
        self.write("src/core/numbers/Number.h", "#pragma once\n#include <string>\n#include \"platform/io/Log.h\"\n")
        self.write("src/platform/io/Log.h", "#pragma once\n")
        self.write("src/battle/hero/Hero.cpp", "#include \"Hero.h\"\n#include \"growth/upgrade/Row.h\"\n")
        self.write("src/battle/hero/Hero.h", "#pragma once\n#include \"presentation/dialogs/Kit.h\"\n")
        self.write("src/growth/upgrade/Row.h", "#pragma once\n#include \"core/numbers/Number.h\"\n")
        self.write("src/presentation/dialogs/Kit.h", "#pragma once\n")

    def write(self, relative, text):
        path = self.root / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def test_cases(self):
        cases = [
            # (what, extra files, exceptions text or None, passes, words the output must hold)
            ("downward includes only", {}, None, True, []),
            ("a planted upward include", {"src/core/numbers/Bad.cpp": "// x\n#include \"battle/hero/Hero.h\"\n"},
             None, False, ["src/core/numbers/Bad.cpp:2", "core -> battle"]),
            ("two rooms of one layer", {"src/growth/upgrade/Up.cpp": "#include \"goals/mission/Mission.h\"\n",
                                        "src/goals/mission/Mission.h": "#pragma once\n"},
             None, False, ["src/growth/upgrade/Up.cpp:1", "growth -> goals"]),
            ("an upward include in the list",
             {"src/presentation/dialogs/Kit.cpp": "#include \"battle/hero/Hero.h\"\n"},
             "src/presentation/dialogs/Kit.cpp -> battle/hero/Hero.h\n", True, ["presentation -> battle: 1"]),
            ("a listed include that is gone", {},
             "# kept\nsrc/presentation/dialogs/Kit.cpp -> battle/hero/Hero.h\n", False, ["exceptions.txt:2"]),
            ("a file in no room", {"src/elsewhere/Thing.cpp": "\n"}, None, False, ["src/elsewhere/Thing.cpp"]),
            ("an include of no room", {"src/battle/hero/More.cpp": "#include \"nowhere/Thing.h\"\n"}, None,
             False, ["src/battle/hero/More.cpp:1", "nowhere/Thing.h"]),
        ]
        for what, files, exceptions, passes, words in cases:
            with self.subTest(what):
                written = [self.write(path, text) for path, text in files.items()]
                listed = None
                if exceptions is not None:
                    listed = self.write("exceptions.txt", exceptions)
                code, output = run(self.root, listed)
                self.assertEqual(code == 0, passes, output)
                for word in words:
                    self.assertIn(word, output)
                for path in written + ([listed] if listed else []):
                    path.unlink()

    def test_a_table_with_a_loop_fails(self):
        # Core may include platform; letting platform include core too makes a loop.
        architecture = self.root / "docs" / "architecture.md"
        text = architecture.read_text()
        core = next(line for line in text.splitlines() if line.startswith("| `src/core/`"))
        architecture.write_text(text.replace(core, core.replace("| `src/rules/`,", "| `src/platform/`, `src/rules/`,", 1)))
        code, output = run(self.root)
        self.assertNotEqual(code, 0, output)
        self.assertIn("the layers form a loop", output)


class RealTree(unittest.TestCase):
    def test_the_real_tree_passes_and_a_planted_upward_include_fails(self):
        root = pathlib.Path(tempfile.mkdtemp(prefix="check_layers_real_"))
        self.addCleanup(shutil.rmtree, root)
        shutil.copytree(ROOT / "src", root / "src")
        shutil.copytree(ROOT / "docs", root / "docs")
        exceptions = ROOT / "scripts" / "layer_exceptions.txt"
        code, output = run(root, exceptions)
        self.assertEqual(code, 0, output)

        planted = root / "src" / "core" / "numbers" / "InfiniteFloat.h"
        lines = planted.read_text().splitlines()
        lines.insert(1, '#include "presentation/dialogs/DialogKit.h"')
        planted.write_text("\n".join(lines) + "\n")
        code, output = run(root, exceptions)
        self.assertNotEqual(code, 0, output)
        self.assertIn("src/core/numbers/InfiniteFloat.h:2", output)
        self.assertIn("core -> presentation", output)


if __name__ == "__main__":
    unittest.main()
