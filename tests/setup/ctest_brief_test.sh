#!/usr/bin/env bash
# The test command's reading of ctest's output, on lines as ctest 3.25 writes them. The console
# (scripts/ctest-brief.awk): each outcome counted once under its test's name, a failure shown
# with its output and nothing else of a passing test. The JUnit file (scripts/skip-reasons.awk):
# each skipped test with the reason it gave.
#
#   ctest_brief_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cat >"$scratch/ctest.out" <<'OUT'
Test project /tmp/build
      Start  1: Pixels.Exact
      Start  2: Ramp.Values/Halves  # GetParam() = 16-byte object <50-17 00-00 ... 20-60>
1/7 Test  #1: Pixels.Exact ..................................................   Passed    0.01 sec
2/7 Test  #2: Ramp.Values/Halves  # GetParam() = 16-byte object <50-17 00-00 ... 20-60> ...   Passed    0.02 sec
      Start  3: Avx512.Kernel
3/7 Test  #3: Avx512.Kernel .................................................***Skipped   0.00 sec
      Start  4: Text.Wraps
4/7 Test  #4: Text.Wraps ....................................................***Failed    0.30 sec
text_test.cpp:12: Failure
  Expected: 3
      Start  5: old_check
5/7 Test  #5: old_check .....................................................***Not Run (Disabled)   0.00 sec
      Start  6: smoke_hangs
6/7 Test  #6: smoke_hangs ...................................................***Timeout 120.05 sec
      Start  7: symbols
7/7 Test  #7: symbols .......................................................***Failed  Required regular expression not found. Regex=[own.*
]  0.05 sec
a line of the failed check

71% tests passed, 2 tests failed out of 7

Total Test time (real) = 120.10 sec
OUT

awk -v log_file="$scratch/log" -v tally_file="$scratch/tally" \
    -f "$source_dir/scripts/ctest-brief.awk" <"$scratch/ctest.out" >"$scratch/shown"

status=0
expect() {  # FILE TEXT: the file holds the line TEXT
    grep -qxF -- "$2" "$1" || { echo "missing from $(basename "$1"): $2"; status=1; }
}
expect "$scratch/tally" "2 3 2"
expect "$scratch/tally" "failed Text.Wraps"
expect "$scratch/tally" "failed smoke_hangs"
expect "$scratch/tally" "failed symbols"
expect "$scratch/shown" "FAILED Text.Wraps (Failed)"
expect "$scratch/shown" "text_test.cpp:12: Failure"
expect "$scratch/shown" "FAILED smoke_hangs (Timeout)"
expect "$scratch/shown" "  7 of 7 tests run, 3 failed"
if grep -qE 'Passed|Start|Pixels|Ramp' "$scratch/shown"; then
    echo "a passing test or ctest's own lines were shown:"
    status=1
fi
cmp -s "$scratch/ctest.out" "$scratch/log" || { echo "the log differs from ctest's output"; status=1; }

cat >"$scratch/junit.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="4" failures="0" disabled="0" skipped="3">
	<testcase name="Blend.Avx512/Tie  # GetParam() = 4-byte object &lt;01-00&gt;" classname="x" time="0.01" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>[ RUN      ] Blend.Avx512/Tie
blend_test.cpp:40: Skipped
this processor has no AVX-512 &amp; VBMI
[  SKIPPED ] Blend.Avx512/Tie (0 ms)
</system-out>
	</testcase>
	<testcase name="Fonts.Quiet" classname="Fonts.Quiet" time="0.01" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>fonts_test.cpp:9: Skipped

[  SKIPPED ] Fonts.Quiet (0 ms)
</system-out>
	</testcase>
	<testcase name="Pixels.Exact" classname="Pixels.Exact" time="0.01" status="run">
		<system-out>[       OK ] Pixels.Exact (0 ms)
</system-out>
	</testcase>
	<testcase name="smoke_under_xvfb" classname="smoke_under_xvfb" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>checking the tools
Xvfb is not installed: skipping
</system-out>
	</testcase>
</testsuite>
XML
awk -f "$source_dir/scripts/skip-reasons.awk" "$scratch/junit.xml" >"$scratch/reasons"
tab=$'\t'
expect "$scratch/reasons" "Blend.Avx512/Tie${tab}this processor has no AVX-512 & VBMI"
expect "$scratch/reasons" "Fonts.Quiet${tab}"
expect "$scratch/reasons" "smoke_under_xvfb${tab}Xvfb is not installed: skipping"
[ "$(wc -l <"$scratch/reasons")" -eq 3 ] || { echo "a test that ran was listed"; status=1; }
[ $status -eq 0 ] && echo "every outcome is counted under its name, every skip with its reason"
exit $status
