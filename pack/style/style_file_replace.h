#pragma once
// Writing a style file's text in place of the file a name stands for; SaveLoadStyle's save.
// What a save does with links, owners and folders is described with SaveLoadStyle
// (style_file.h).

#include <string>
#include <string_view>

namespace zova {

// True when the file named fileName (or the file its symbolic links lead to) holds text.
bool ReplaceStyleFile(const std::string& fileName, std::string_view text);

}  // namespace zova
