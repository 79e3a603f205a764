#pragma once
// Reading a folder for the open-file dialog, and showing file names safely.
//
// File names are data: they are kept as the bytes the system gave, never handed to a shell,
// and shown through DisplayName, which turns bytes that are not UTF-8 and control characters
// into U+FFFD so that any name draws as one line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct FolderEntry {
    std::string Name;  // the name's bytes, as the system gave them
    bool IsFolder = false;
};

struct FolderListing {
    std::vector<FolderEntry> Entries;
    std::string Error;  // empty when the folder was read to its end
};

// The entries of folder: folders first, then everything else, each group sorted by name
// (ASCII letters without regard to case). Names starting with '.' are hidden, as desktop file
// dialogs hide them. A symbolic link counts as what it points to; one that points nowhere is
// listed as a file. A folder that cannot be read (or read to its end) gives what was read and
// the system's reason in Error; nothing throws.
FolderListing ReadFolder(const std::filesystem::path& folder);

std::string DisplayName(std::string_view name);

}  // namespace host
