#!/usr/bin/python3
"""Prints the build folder of a CMake configure preset of CMakePresets.json, following its
inherits, with ${sourceDir} and ${presetName} put in.
Usage: preset-dir.py PRESET"""
import json
import os
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
with open(os.path.join(root, "CMakePresets.json"), encoding="utf-8") as f:
    presets = {p["name"]: p for p in json.load(f)["configurePresets"]}


def binary_dir(name):
    preset = presets[name]
    if "binaryDir" in preset:
        return preset["binaryDir"]
    for parent in ([preset["inherits"]] if isinstance(preset.get("inherits"), str)
                   else preset.get("inherits", [])):
        found = binary_dir(parent)
        if found:
            return found
    return None


name = sys.argv[1]
folder = binary_dir(name) or sys.exit("preset %s has no build folder" % name)
print(os.path.normpath(folder.replace("${sourceDir}", root).replace("${presetName}", name)))
