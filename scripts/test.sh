#!/usr/bin/env bash
# The test command. Installs what is missing, checks the formatting, builds with the address and
# undefined-behaviour sanitizers and runs every test through ctest, builds the threaded tests
# with the thread sanitizer and runs them, builds host/ and pack/ for arm64 and runs their headless
# render, paint and text tests under qemu, builds the libFuzzer targets with clang and runs each
# for a bounded time (beside the tests when the machine has processors to spare), writes the API
# reference, and builds the Debian packages and tries them in a bare Debian 12. Then it
# sums up: each step and its time, the skipped tests and why, each fuzz target's runs, and last
# a line "N passed, N failed, N skipped" over every test, build and check. The exit status is
# non-zero when anything failed.
#
#   test.sh           everything
#   test.sh --quick   no fuzzing, no install test and no Debian packages: a developer's rerun
#
# ZOVA_FUZZ_SECONDS (60) and ZOVA_UI_FUZZ_SECONDS (30) bound each fuzz target's run. Each step's
# whole output is kept in a log, named when the step fails.
set -uo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
    "") ;;
    --quick) quick=true ;;
    *) echo "usage: test.sh [--quick]" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh test || exit 1

cores=$(nproc)
fuzz_seconds=${ZOVA_FUZZ_SECONDS:-60}
ui_fuzz_seconds=${ZOVA_UI_FUZZ_SECONDS:-30}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
began=$SECONDS
passed=0 failed=0 skipped=0
summary=()

# Minutes and seconds since the value of $SECONDS given.
since() {
    local seconds=$((SECONDS - $1))
    printf '%dm%02ds' $((seconds / 60)) $((seconds % 60))
}

# Notes a line for the terminal and the summary.
report() {
    echo "$1"
    summary+=("$1")
}

# step NAME LOG COMMAND...: runs a command that counts as one check, its output in LOG. A
# command that exits with 77 was skipped; its last line says why.
step() {
    local name=$1 log=$2 from=$SECONDS status=0
    shift 2
    mkdir -p "$(dirname "$log")"
    "$@" >"$log" 2>&1 || status=$?
    if [ $status -eq 0 ]; then
        passed=$((passed + 1))
        report "$name: passed in $(since "$from")"
    elif [ $status -eq 77 ]; then
        skipped=$((skipped + 1))
        report "$name: skipped ($(tail -n 1 "$log"))"
        return 1
    else
        failed=$((failed + 1))
        tail -n 40 "$log"
        report "$name: FAILED after $(since "$from") (log: $log)"
        return 1
    fi
}

# Configures and builds a tree: build_tree DIR TARGET CMAKE-OPTION...
build_tree() {
    local dir=$1 target=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja "$@" && cmake --build "$dir" -j "$cores" --target "$target"
}

# tests NAME DIR CTEST-OPTION...: runs ctest briefly (ctest-brief.awk), adding up its counts.
tests() {
    local name=$1 dir=$2 from=$SECONDS
    shift 2
    if [ ! -f "$dir/CTestTestfile.cmake" ]; then
        failed=$((failed + 1))
        report "$name: not run, $dir was not built"
        return
    fi
    echo "$name:"
    rm -f "$dir/ctest-junit.xml"
    ctest --test-dir "$dir" --output-on-failure --output-junit "$PWD/$dir/ctest-junit.xml" \
        "$@" 2>&1 |
        awk -v log_file="$dir/ctest.log" -v tally_file="$dir/ctest-tally.txt" \
            -f scripts/ctest-brief.awk
    local status=${PIPESTATUS[0]} counts=(0 0 0)
    read -r -a counts <"$dir/ctest-tally.txt"
    passed=$((passed + counts[0]))
    failed=$((failed + counts[1]))
    skipped=$((skipped + counts[2]))
    local line="$name: ${counts[0]} passed, ${counts[1]} failed, ${counts[2]} skipped"
    line+=" in $(since "$from") (log: $dir/ctest.log)"
    if [ "${counts[0]}" -eq 0 ] && [ "${counts[1]}" -eq 0 ]; then
        failed=$((failed + 1))
        line+="; no test ran"
    elif [ "$status" -ne 0 ] && [ "${counts[1]}" -eq 0 ]; then
        failed=$((failed + 1))
        line+="; ctest failed with status $status"
    fi
    report "$line"
    local test reason
    while IFS=$'\t' read -r test reason; do
        report "  skipped: $test${reason:+ ($reason)}"
    done < <(awk -f scripts/skip-reasons.awk "$dir/ctest-junit.xml" 2>/dev/null)
    while IFS= read -r test; do
        report "  failed: $test"
    done < <(sed -n 's/^failed //p' "$dir/ctest-tally.txt")
}

# Runs the fuzz targets (scripts/fuzz.sh), as many at once as given.
fuzz() {
    local from=$SECONDS
    ZOVA_FUZZ_JOBS=$1 bash scripts/fuzz.sh --run "$fuzz_seconds" "$ui_fuzz_seconds" \
        >build-fuzz/fuzz.log 2>&1
    since "$from" >build-fuzz/elapsed.txt
}

# Adds up the fuzz targets' results: fuzz_results JOBS
fuzz_results() {
    local name outcome runs seconds count=0
    while read -r name outcome runs seconds; do
        count=$((count + 1))
        if [ "$outcome" = passed ]; then
            passed=$((passed + 1))
            report "fuzz $name: $runs runs in ${seconds}s"
        else
            failed=$((failed + 1))
            report "fuzz $name: FAILED after $runs runs (log: build-fuzz/$name.log)"
        fi
    done < <(cat build-fuzz/results.txt 2>/dev/null)
    if [ "$count" -ne "$fuzz_targets" ]; then
        failed=$((failed + 1))
        report "fuzzing: $count of $fuzz_targets targets reported (log: build-fuzz/fuzz.log)"
    fi
    report "fuzzing: $(cat build-fuzz/elapsed.txt), $1 targets at a time (log: build-fuzz/fuzz.log)"
}

# Each step is one line: step NAME LOG COMMAND... counts the command as one check.
step "format" build-test/format.log bash scripts/check-format.sh
step "build build-test (gcc, address and undefined-behaviour sanitizers)" build-test/build.log \
    build_tree build-test all -DCMAKE_BUILD_TYPE=Debug \
    -DZOVA_SANITIZE=ON -DZOVA_WERROR=ON -DZOVA_BUILD_BENCH=ON
step "build build-tsan (clang, thread sanitizer)" build-tsan/build.log \
    build_tree build-tsan threaded_tests -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZOVA_TSAN=ON -DZOVA_WERROR=ON \
    -DZOVA_BUILD_BENCH=OFF
step "build-arm64 (aarch64 cross build, render, paint and text tests under qemu)" \
    build-arm64/test.log bash scripts/test-arm64.sh

fuzz_targets=0
if ! $quick &&
    step "build build-fuzz (clang, libFuzzer)" build-fuzz/build.log bash scripts/fuzz.sh --build
then
    fuzz_targets=$(bash scripts/fuzz.sh --list | wc -l)
fi
step "API reference" build-test/api-docs.log bash scripts/api-docs.sh build-test
if ! $quick &&
    step "Debian packages" build-test/debian-packages.log \
        bash scripts/debian-packages.sh build-test/debian
then
    step "Debian packages in a bare Debian 12" build-test/debian-chroot.log \
        bash scripts/debian-chroot-test.sh build-test/debian
fi

# Each fuzz target keeps one processor busy. With a processor left for every target and two
# for the tests, the targets run beside the tests; otherwise after them, as many at once as
# there are processors.
ctest_options=()
$quick && ctest_options+=(-LE install)
fuzz_jobs=$cores test_jobs=$cores
fuzz_pid=
if [ "$fuzz_targets" -gt 0 ] && [ "$cores" -ge $((fuzz_targets + 2)) ]; then
    fuzz_jobs=$fuzz_targets test_jobs=$((cores - fuzz_targets))
    fuzz "$fuzz_jobs" &
    fuzz_pid=$!
fi
tests "tests (address and undefined-behaviour sanitizers)" build-test -j "$test_jobs" \
    "${ctest_options[@]}"
tests "threaded tests (thread sanitizer)" build-tsan -j "$test_jobs" -L threads
if [ "$fuzz_targets" -gt 0 ]; then
    if [ -n "$fuzz_pid" ]; then
        wait "$fuzz_pid"
    else
        fuzz "$fuzz_jobs"
    fi
    fuzz_results "$fuzz_jobs"
fi
$quick && summary+=("quick: no fuzzing, no install test, no Debian packages")

echo
echo "== summary: $(since "$began") on $cores processors"
printf '%s\n' "${summary[@]}"
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
