/*
 * Parses the filter string into entries and tests file names against their patterns.
 * ParseFileFilter gives each entry at least one pattern, so MatchesFilter has something to try for
 * whatever it returns.
 */
#include "host/dialogs/file_filter.h"

#include <algorithm>

namespace host {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Gives at least one part, and keeps empty ones. The parts are views into text and must not
// outlive it, which is why the parser copies them into strings.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
    std::vector<FileFilter> filters;
    if (filter.empty()) return {FileFilter{"All files (*.*)", {"*"}}};
    const std::vector<std::string_view> parts = Split(filter, '|');
    // Texts sit at even places and their patterns right after: A|*.a;*.b|B gives A with two
    // patterns, and B, which has no partner, with the catch-all.
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        FileFilter entry{std::string(parts[i]), {}};
        if (i + 1 < parts.size()) {
            for (std::string_view pattern : Split(parts[i + 1], ';')) {
                if (!pattern.empty()) entry.Patterns.emplace_back(pattern);
            }
        }
        if (entry.Patterns.empty()) entry.Patterns.emplace_back("*");
        filters.push_back(std::move(entry));
    }
    return filters;
}

// Wildcard matching by the usual backtracking over the last '*': linear in practice, and never
// worse than name length times pattern length.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Without this shortcut the dot would be matched literally and a name such as README would
    // fail.
    if (pattern == "*.*") return true;
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starAt = std::string_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for an empty run; resumeAt remembers where the name continues
            // after it.
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (starAt != std::string_view::npos) {
            // Lets the last star swallow one more character and tries again. For aab against *ab,
            // the first a matches, the second a fails against b, so n restarts at 1 and ab then
            // fits.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so anything left besides stars means failure: a does not match a?.
    return p == pattern.size();
}

bool MatchesFilter(std::string_view name, const FileFilter& filter) {
    return std::any_of(
        filter.Patterns.begin(), filter.Patterns.end(),
        [name](const std::string& pattern) { return MatchesPattern(name, pattern); });
}

bool HasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace host
