#pragma once
// What the open-file dialog does with a name the user gave (typed, or picked from the list)
// when they press Open.
//
//   nothing but spaces                  -> Nothing
//   a wildcard pattern ("*.txt")         -> ApplyPattern: list the folder with it
//   a folder (relative or absolute)      -> EnterFolder
//   an existing file                     -> Accept, with the full path
//   missing, folder missing, path must exist -> Refuse ("path does not exist")
//   missing, file must exist             -> Refuse ("file not found")
//   missing otherwise                    -> Accept
// One pair of enclosing double quotes is taken off first. A relative name is taken within the
// current folder; the full path is made lexically normal ("a/./b/../c" is "a/c").

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

struct FileChoice {
    enum class Kind { Nothing, ApplyPattern, EnterFolder, Accept, Refuse };
    Kind Outcome = Kind::Nothing;
    std::filesystem::path Path;  // EnterFolder, Accept
    std::string Pattern;         // ApplyPattern
    std::string Message;         // Refuse: what to tell the user (UTF-8, safe to show)
};

FileChoice ResolveFileName(const std::filesystem::path& folder, std::string_view name,
                           bool fileMustExist, bool pathMustExist);

}  // namespace host
