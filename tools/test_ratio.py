#!/usr/bin/env python3
"""Test lines against program lines: neither blank nor comment, C++, JavaScript and Python.

tests/ against app, render, mechanism, curves, camdesign, camprofile and web; tools/ is on neither side.
Usage: tools/test_ratio.py [TREE]      prints both counts and their ratio."""
import os
import re
import sys

PROGRAM = ["app", "render", "mechanism", "curves", "camdesign", "camprofile", "web"]
SUFFIXES = {".cpp": "c", ".h": "c", ".js": "c", ".py": "py"}


def code_lines(path, style):
    text = open(path, encoding="utf-8", errors="replace").read()
    count, in_block = 0, False
    for line in text.splitlines():
        s = line.strip()
        if style == "c":
            if in_block:
                if "*/" in s:
                    in_block = False
                    s = s.split("*/", 1)[1].strip()
                else:
                    continue
            if s.startswith("/*"):
                if "*/" not in s:
                    in_block = True
                continue
            if not s or s.startswith("//"):
                continue
        else:
            if not s or s.startswith("#"):
                continue
        count += 1
    return count


def count(tree, folders):
    total = 0
    for folder in folders:
        for root, dirs, files in os.walk(os.path.join(tree, folder)):
            dirs[:] = [d for d in dirs if d not in ("node_modules", "corpus", "design-corpus")]
            for name in files:
                style = SUFFIXES.get(os.path.splitext(name)[1])
                if style:
                    total += code_lines(os.path.join(root, name), style)
    return total


tree = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
tests, program = count(tree, ["tests"]), count(tree, PROGRAM)
print(f"tests {tests} / program {program} = {tests / program:.3f}")
