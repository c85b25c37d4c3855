#!/bin/sh
# Fails when any C++ file git tracks differs from what clang-format makes of it, and shows where.
# Usage: check_format.sh GIT CLANG_FORMAT (run in the source folder)
set -eu
git=$1 clang_format=$2
files=$("$git" ls-files -- '*.cpp' '*.h')
[ -n "$files" ] || { echo "no tracked C++ files found: is this a git checkout?"; exit 1; }
# --Werror turns every difference into an error; all files are checked before it fails.
echo "$files" | xargs "$clang_format" --dry-run --Werror --style=file
echo "$(echo "$files" | wc -l) files formatted as .clang-format says"
