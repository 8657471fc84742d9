#!/usr/bin/env python3
"""The layer check on small trees made here: what it accepts and what it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "check_layers.py")

LAYERS = """\
# lowest first
layer base     = base/
layer middle   = middle/ more/      on base
layer side     = side/              on base
layer top      = top/               on middle side
layer helpers  = tests/support/     on base         for tests
"""

# A tree whose every include points down.
GOOD = {
    "base/Base.h": "#pragma once\n#include <vector>\n#include <missing/OutsideTheTree.h>\n",
    "base/Base.cpp": '#include "Base.h"\n#include "base/Base.h"\n',
    "middle/Middle.h": '#pragma once\n#include "base/Base.h"\n',
    "more/More.cpp": '#include "middle/Middle.h"\n',
    "side/Side.h": '#include "base/Base.h"\n',
    "top/Top.cpp": '#include "middle/Middle.h"\n#include "side/Side.h"\n#  include <base/Base.h>\n',
    "middle/tests/middle_test_support.h": '#include "tests/support/Help.h"\n',
    "middle/tests/test_middle.cpp": '#include "middle_test_support.h"\n#include "middle/Middle.h"\n',
    "tests/support/Help.h": '#include "base/Base.h"\n',
    "build/CMakeCache.txt": "",
    "build/generated.cpp": '#include "top/Top.cpp"\n',
}


class LayerCheck(unittest.TestCase):
    def run_checker(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory(prefix="check_layers_") as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            layers_path = os.path.join(root, "layers.txt")
            with open(layers_path, "w", encoding="utf-8") as f:
                f.write(layers)
            run = subprocess.run([sys.executable, CHECKER, "--root", root, "--layers", layers_path],
                                 capture_output=True, text=True)
            return run.returncode, run.stdout + run.stderr

    def expect_fault(self, files, *texts):
        code, output = self.run_checker(dict(GOOD, **files))
        self.assertEqual(code, 1, output)
        for text in texts:
            self.assertIn(text, output)

    def test_includes_that_point_down_pass(self):
        code, output = self.run_checker(GOOD)
        self.assertEqual(code, 0, output)
        self.assertIn("includes, each points down", output)

    def test_include_of_a_higher_layer_fails(self):
        self.expect_fault({"base/Wrong.cpp": '// fine\n#include "middle/Middle.h"\n'},
                          "base/Wrong.cpp:2: includes middle/Middle.h (layer middle), which layer base does not stand on")

    def test_include_beside_fails(self):
        self.expect_fault({"side/Wrong.h": '#include "middle/Middle.h"\n'}, "side/Wrong.h:1")

    def test_include_found_beside_the_file_counts_too(self):
        self.expect_fault({"base/Wrong.cpp": '#include "../top/Top.cpp"\n'}, "base/Wrong.cpp:1")

    def test_folder_tests_belong_to_their_layer(self):
        self.expect_fault({"base/tests/test_base.cpp": '#include "middle/Middle.h"\n'}, "base/tests/test_base.cpp:1")

    def test_test_helpers_stay_with_their_tests(self):
        self.expect_fault({"top/tests/test_top.cpp": '#include "middle/tests/middle_test_support.h"\n'},
                          "a test helper of middle/tests/")
        self.expect_fault({"middle/Wrong.cpp": '#include "tests/middle_test_support.h"\n'}, "middle/Wrong.cpp:1")

    def test_helpers_for_tests_stay_out_of_the_code(self):
        self.expect_fault({"top/Wrong.cpp": '#include "tests/support/Help.h"\n'}, "which only tests may include")

    def test_file_outside_every_layer_fails(self):
        self.expect_fault({"stray/Lost.cpp": "int lost;\n"}, "stray/Lost.cpp: in no layer")

    def test_faulty_layers_files_are_refused(self):
        cases = {
            "undefined": "layer a = base/ on b\n",
            "defined later": "layer a = base/ on b\nlayer b = side/\n",
            "twice": "layer a = base/\nlayer a = side/\n",
            "missing folder": "layer a = base/ nowhere/\n",
            "folder twice": "layer a = base/\nlayer b = base/\n",
            "not a folder": "layer a = base\n",
            "no folder": "layer a = on base\n",
            "garbage": "base/ is the bottom\n",
        }
        for name, layers in cases.items():
            code, output = self.run_checker(GOOD, layers)
            self.assertEqual(code, 2, name + ": " + output)


if __name__ == "__main__":
    unittest.main()
