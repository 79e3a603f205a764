# Doxygen's input filter for our headers, which are written with plain // comments, so that the
# headers stay as they are and the reference says what they say:
#   - the opening comment (before any code) describes the file;
#   - a comment on lines of its own documents the declarations right below it, up to the next
#     blank line or comment: one declaration alone, or a run of them as one group sharing the
#     comment (Doxygen's DISTRIBUTE_GROUP_DOC), the way a comment above several accessors
#     speaks for all of them;
#   - a comment after a declaration on its line documents that declaration;
#   - a comment followed by a blank line heads a section and stays out of the reference;
#   - inside a function's body nothing changes.
# Every line stays on its line, so that Doxygen's warnings point into the header itself.
#
#   awk -f comment_filter.awk HEADER     (mawk or gawk)
function count(text, ch,    copy) { copy = text; return gsub(ch, "", copy) }
function trailing(text) {
    if (text ~ /[;,{)] *\/\/ / && text !~ /"[^"]*\/\/[^"]*"/) sub(/ *\/\/ /, "  ///< ", text)
    return text
}
# Prints a line, after the end of a group that the previous line closed.
function out(text) {
    if (group_open) {
        text = (text ~ /^[ \t]*$/) ? "/**@}*/" : "/**@}*/ " text
        group_open = 0
    }
    print text
}
function flush_comment_plain(    i) {
    for (i = 1; i <= ncomment; ++i) out(comment_raw[i])
    ncomment = 0
}
function flush_run(    i, grouped) {
    grouped = run_declarations > 1 && run_balance == 0
    for (i = 1; i <= ncomment; ++i) out((grouped && i == 1 ? "/**@{*/ " : "") comment_doc[i])
    for (i = 1; i <= nrun; ++i) out(run[i])
    group_open = grouped
    ncomment = 0; nrun = 0; run_declarations = 0; run_balance = 0
}
# Lines from the start of a function body to its end go out unchanged.
function track_body(text,    opens, closes) {
    opens = count(text, "{"); closes = count(text, "}")
    if (body_depth > 0) body_depth += opens - closes
    else if (text ~ /\)[^;]*\{[^}]*$/ || text ~ /^[ \t]*\{[ \t]*$/ && last_code ~ /\)[^;]*$/) {
        body_depth = opens - closes
    }
}
function emit(text) { if (nrun > 0 || ncomment > 0) run[++nrun] = text; else out(text) }

BEGIN { file_comment = 0; file_done = 0; ncomment = 0; nrun = 0; body_depth = 0; group_open = 0 }
{
    line = $0
    if (!file_done) {
        if (line ~ /^\/\//) {
            file_comment = 1
            sub(/^\/\/ ?/, "/// ", line)
            print line
            next
        }
        if (file_comment || (line !~ /^#pragma once/ && line !~ /^[ \t]*$/)) {
            file_done = 1
            # The line after the opening comment is blank in our headers; it closes the block.
            if (file_comment && line ~ /^[ \t]*$/) { print "/// @file"; next }
            if (file_comment) print "/// @file"
        }
    }
    if (body_depth > 0) {
        emit(line)
        if (nrun > 0) run_balance += count(line, "{") - count(line, "}")
        track_body(line)
        if (body_depth == 0 && nrun > 0) ++run_declarations  # a function's body closed
        next
    }
    if (line ~ /^[ \t]*\/\/($|[^\/])/) {
        if (nrun > 0) flush_run()
        comment_raw[++ncomment] = line
        doc = line
        sub(/\/\//, "///", doc)
        comment_doc[ncomment] = doc
        next
    }
    if (line ~ /^[ \t]*$/ || line ~ /^[ \t]*#/ && line !~ /^[ \t]*#[ \t]*define/ ||
        line ~ /^[ \t]*(public|private|protected):/ || line ~ /^[ \t]*\}/) {
        if (nrun > 0) flush_run()
        else flush_comment_plain()
        out(line)
        next
    }
    emit(trailing(line))
    if (nrun > 0) {
        run_balance += count(line, "{") - count(line, "}")
        if (line ~ /;[ \t]*(\/\/.*)?$/ || line ~ /^[ \t]*#[ \t]*define/ ||
            line ~ /\}[ \t]*$/ && body_depth == 0) {
            ++run_declarations
        }
    }
    track_body(line)
    last_code = line
}
END {
    if (nrun > 0) flush_run()
    else flush_comment_plain()
    if (group_open) print "/**@}*/"
}
