#!/usr/bin/python3
"""Prints each test that the last ctest run in a build folder skipped, with the reason the test
gave, read from CTest's own log; CTest itself shows a skipped test's name only.
Usage: skip-reasons.py BUILD_DIR"""
import os
import re
import sys

log = os.path.join(sys.argv[1], "Testing", "Temporary", "LastTest.log")
try:
    with open(log, encoding="utf-8", errors="replace") as f:
        text = f.read()
except OSError:
    sys.exit(0)

blocks = re.split(r"(?m)^\d+/\d+ Testing: ", text)[1:]
for block in blocks:
    name, _, body = block.partition("\n")
    if not re.search(r"Skip regular expression found|Skip return code|Test Skipped|SKIP_", body):
        continue
    reason = None
    gtest = re.search(r"(?m): Skipped\n(.+)$", body)
    unit = re.search(r"skipped '(.+?)'", body)
    if gtest:
        reason = gtest.group(1)
    elif unit:
        reason = unit.group(1)
    print("skipped: %s: %s" % (name.strip(), reason or "(the test gave no reason)"))
