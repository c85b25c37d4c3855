#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# (or BUILD_DIR) and runs the whole test suite there. Extra arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-asan}

generator=()
[ -f "$build/CMakeCache.txt" ] || { command -v ninja >/dev/null && generator=(-G Ninja); }
# RelWithDebInfo: optimised enough to keep the suite's run time modest, with lines in the reports.
# The fuzzers already run under ASan in every build, so here they only get a short turn.
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVESKOR_SANITIZE=ON -DVESKOR_BENCH=OFF -DBUILD_TESTING=ON -DVESKOR_FUZZ_SECONDS=3
cmake --build "$build" --parallel "$(nproc)"

# Leaks are reported at exit; the suppressions cover only system libraries that keep caches for
# the life of the process. Every error stops the test that hit it. (strict_string_checks stays off:
# it stops the game inside the accessibility bridge's system libraries, not in our code.)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

cd "$build"
# The soak run stays at its short length here: the sanitizers make every key several times dearer.
# The music tests listen to real sound and the end-to-end tests drive real windows and wait on
# the accessibility bus: they run after the rest, few at a time, so a loaded machine does not
# starve them.
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 -LE "media|e2e" "$@" || status=$?
ctest --output-on-failure --parallel 2 --timeout 900 -L media "$@" || status=$?
ctest --output-on-failure --timeout 900 -L e2e "$@" || status=$?
exit $status
