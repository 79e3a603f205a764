#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as .clang-format says, naming each file that
# differs; with --fix, formats those files in place instead.
#
#   check-format.sh          exit 0 when every file is formatted, 1 otherwise
#   check-format.sh --fix    formats the files that differ
set -euo pipefail
cd "$(dirname "$0")/.."
fix=false
case "${1:-}" in
    "") ;;
    --fix) fix=true ;;
    *) echo "usage: check-format.sh [--fix]" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null ||
    { echo "clang-format is not installed: run bash scripts/install-deps.sh test" >&2; exit 2; }

# In a checkout the files git knows of or would take (not the ignored build trees), otherwise
# every C++ file of the tree (an unpacked archive).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    list_files() { git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'; }
else
    list_files() {
        find . -path ./build\* -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
    }
fi

files=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && files+=("$file")
done < <(list_files)
status=0
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1) || status=$?
differing=()
while IFS= read -r file; do
    [ -n "$file" ] && differing+=("$file")
done < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' \
             <<<"$report" | sort -u)
if [ $status -ne 0 ] && [ ${#differing[@]} -eq 0 ]; then
    echo "clang-format failed: $report" >&2
    exit 2
fi

if [ ${#differing[@]} -eq 0 ]; then
    echo "every C++ file is formatted"
    exit 0
fi
if $fix; then
    clang-format -i "${differing[@]}"
    printf 'formatted %s\n' "${differing[@]}"
    exit 0
fi
printf 'not formatted: %s\n' "${differing[@]}"
echo "${#differing[@]} of ${#files[@]} files differ from .clang-format;" \
     "bash scripts/check-format.sh --fix formats them"
exit 1
