#pragma once
// The filter of an open-file dialog: "text|pattern" pairs such as
// "styles (*.tzs)|*.tzs|All files (*.*)|*.*". The text is what the user sees; the pattern,
// one or more wildcard patterns separated by ';', decides which files are listed.
//
// Patterns know '*' (any run of characters) and '?' (any one character) and compare ASCII
// letters without regard to case, as desktop file dialogs do; "*.*" matches every name, also
// one without a dot.

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct FileFilter {
    std::string Text;
    std::vector<std::string> Patterns;
};

// The pairs of filter in order. A text without a pattern (an odd count, or an empty pattern)
// gets "*"; an empty filter gives one entry "All files (*.*)" with "*".
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

bool MatchesPattern(std::string_view name, std::string_view pattern);
bool MatchesFilter(std::string_view name, const FileFilter& filter);

// Whether text holds a wildcard, so that a typed name means a pattern.
bool HasWildcard(std::string_view text);

}  // namespace host
