/*
 * Sorts a given name into one of the dialog's outcomes by a chain of tests in which the first
 * match wins. It only queries the file system and leaves acting on the answer to the caller.
 */
#include "host/dialogs/file_choice.h"

#include <system_error>

#include "host/dialogs/file_filter.h"
#include "host/dialogs/file_listing.h"

namespace host {
namespace {

std::string_view Unquoted(std::string_view name) {
    // The length test keeps a single quote character from serving as both the opening and the
    // closing one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        return name.substr(1, name.size() - 2);
    }
    return name;
}

bool OnlySpaces(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

FileChoice ResolveFileName(const std::filesystem::path& folder, std::string_view name,
                           bool fileMustExist, bool pathMustExist) {
    const std::string_view given = Unquoted(name);
    if (OnlySpaces(given)) return FileChoice{};
    if (HasWildcard(given) && given.find('/') == std::string_view::npos) {
        return FileChoice{FileChoice::Kind::ApplyPattern, {}, std::string(given), {}};
    }
    const std::filesystem::path typed(given);
    // Normalising works on the text alone, so link/../a becomes a without following the link.
    const std::filesystem::path full =
        (typed.is_absolute() ? typed : folder / typed).lexically_normal();
    // Taking an error code keeps a failed query from throwing; the returned status alone decides
    // below.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(full, error);
    if (std::filesystem::is_directory(status)) {
        return FileChoice{FileChoice::Kind::EnterFolder, full, {}, {}};
    }
    if (std::filesystem::exists(status)) return FileChoice{FileChoice::Kind::Accept, full, {}, {}};
    // This form is for the message only, while Path keeps the name's own bytes.
    const std::string shown = DisplayName(full.native());
    if (pathMustExist && !std::filesystem::is_directory(full.parent_path(), error)) {
        return FileChoice{FileChoice::Kind::Refuse, {}, {}, shown + "\nThe path does not exist."};
    }
    if (fileMustExist) {
        return FileChoice{FileChoice::Kind::Refuse,
                          {},
                          {},
                          shown + "\nFile not found.\nCheck the file name and try again."};
    }
    return FileChoice{FileChoice::Kind::Accept, full, {}, {}};
}

}  // namespace host
