/*
 * Reads a folder into a sorted list and makes names fit to show. The listing holds names as the
 * file system gives them; DisplayName makes a separate form that may no longer name the file.
 */
#include "host/dialogs/file_listing.h"

#include <algorithm>
#include <system_error>

#include "host/gfx/utf8.h"
#include "host/ui/control_characters.h"

namespace host {
namespace {

std::string FoldedAscii(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

bool ListedBefore(const FolderEntry& a, const FolderEntry& b) {
    // Folders come first. Names equal but for case are then ordered by their bytes, A before a, so
    // the order does not depend on how the folder was read.
    if (a.IsFolder != b.IsFolder) return a.IsFolder;
    const std::string foldedA = FoldedAscii(a.Name);
    const std::string foldedB = FoldedAscii(b.Name);
    return foldedA != foldedB ? foldedA < foldedB : a.Name < b.Name;
}

}  // namespace

FolderListing ReadFolder(const std::filesystem::path& folder) {
    FolderListing listing;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    const std::filesystem::directory_iterator end;
    // A folder that cannot be opened skips the loop; an error midway ends it, and the entries read
    // so far are still returned along with the message.
    while (!error && entries != end) {
        std::string name = entries->path().filename().native();
        if (!name.empty() && name.front() != '.') {
            std::error_code kindError;
            // Links are followed, so a link to a folder counts as one; an entry whose kind cannot
            // be found out is listed as a file.
            const bool isFolder = entries->is_directory(kindError) && !kindError;
            listing.Entries.push_back(FolderEntry{std::move(name), isFolder});
        }
        entries.increment(error);
    }
    if (error) listing.Error = error.message();
    std::sort(listing.Entries.begin(), listing.Entries.end(), ListedBefore);
    return listing;
}

std::string DisplayName(std::string_view name) {
    std::u32string shown = DecodeUtf8(name);
    std::replace_if(shown.begin(), shown.end(), IsControlCharacter, kReplacementCharacter);
    return EncodeUtf8(shown);
}

}  // namespace host
