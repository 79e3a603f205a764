#pragma once
// Rewriting a regular file's content where it is, for a file that may be written in a folder
// that may not (or over which a rename is refused). See ReplaceFile (file_replace.h).

#include <filesystem>
#include <string_view>

namespace host {

// True when the file target holds text. The old content is read first and the space for the
// new text claimed (allocated, then the part past the old end written) before any old byte is
// overwritten; when a write fails after that, the old content is written back. A file that may
// be written but not read is rewritten with the claim alone, as nothing can be kept of it.
bool RewriteInPlace(const std::filesystem::path& target, std::string_view text);

}  // namespace host
