# Turns ctest's output into a brief one. Every line goes to the file `log_file`; the terminal gets
# each failed test with the start of its output, and a progress line at each tenth of the run.
# At the end the file `tally_file` gets the counts and the names:
#   PASSED FAILED SKIPPED      on its first line
#   failed NAME                one line for each failed test (timed out, crashed, not run)
#
#   ctest --output-on-failure ... | awk -v log_file=FILE -v tally_file=FILE -f ctest-brief.awk
function result_line(line) {
    return line ~ /^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: /
}
function end_output() {
    if (shown > 40) print "  ... " shown - 40 " more lines in " log_file
    showing = 0
}
function boundary(line) {
    return result_line(line) || line ~ /^ +Start +[0-9]+: / ||
           line ~ /^[0-9]+% tests passed/ || line ~ /^(Label )?Total Test time/
}
{ print > log_file }
showing && boundary($0) { end_output() }
showing {
    if (++shown <= 40) print
    next
}
result_line($0) {
    split($1, progress, "/")
    done = progress[1] + 0; total = progress[2] + 0
    # The name runs to ctest's dots; a parameterised test's name also carries its parameter's
    # bytes ("  # GetParam() = ..."), which are left out.
    name = $0
    sub(/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: /, "", name)
    if (match(name, / \.\.\./)) name = substr(name, 1, RSTART - 1)
    sub(/  # GetParam\(\).*/, "", name)
    sub(/ +$/, "", name)
    if ($0 ~ / Passed +[0-9.]+ sec$/) {
        passed++
    } else if ($0 ~ /\*\*\*(Skipped|Not Run \(Disabled\)) +[0-9.]+ sec$/) {
        skipped++
    } else {
        failed_names[++failed] = name
    }
    if (total > 0 && int(10 * done / total) > int(10 * (done - 1) / total)) {
        printf "  %d of %d tests run, %d failed\n", done, total, failed
    }
    if (failed_names[failed] == name) {
        outcome = match($0, /\*\*\*/) ? substr($0, RSTART + 3) : "failed"
        sub(/ +[0-9.]+ sec$/, "", outcome)
        print "FAILED " name " (" outcome ")"
        showing = 1; shown = 0
    }
}
END {
    if (showing) end_output()
    print passed + 0, failed + 0, skipped + 0 > tally_file
    for (i = 1; i <= failed; i++) print "failed " failed_names[i] > tally_file
}
