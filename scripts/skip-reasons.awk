# Prints each skipped test of a ctest JUnit file (ctest --output-junit FILE) with its reason:
#   NAME<TAB>REASON
# The reason is the line GoogleTest printed under "Skipped" (empty when GTEST_SKIP gave none),
# or else, for a script that skipped, the last line of its output.
function unescape(text) {
    gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
    gsub(/&apos;/, "'", text); gsub(/&amp;/, "\\&", text)
    return text
}
/<testcase / {
    name = $0
    sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
    name = unescape(name)
    sub(/  # GetParam\(\).*/, "", name)
    skipped = 0; reason = ""; last = ""; gtest_skip = 0; reason_next = 0; output = 0
}
/<skipped / { skipped = 1 }
/<system-out>/ { output = 1; sub(/.*<system-out>/, "") }
output {
    line = $0
    ended = sub(/<\/system-out>.*/, "", line)
    if (reason_next) { reason = line; reason_next = 0 }
    if (line ~ /: Skipped$/) { gtest_skip = 1; reason_next = 1 }
    if (line ~ /[^ \t]/) last = line
    if (ended) output = 0
}
/<\/testcase>/ && skipped { print name "\t" unescape(gtest_skip ? reason : last) }
