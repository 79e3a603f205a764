// Reading style files, and SaveLoadStyle on top of the host's reader and replacer.

#include "host/system/file_replace.h"
#include "host/system/regular_file.h"
#include "pack/style/style_file.h"

namespace zova {

std::optional<std::string> ReadStyleFileText(const std::string& fileName) {
    return host::ReadRegularFile(fileName, kMaxStyleFileBytes);
}

}  // namespace zova

using namespace zova;

bool SaveLoadStyle(TzStyle& style, const std::string& fileName, bool save) {
    if (save) return host::ReplaceFile(fileName, StyleToText(style));
    const std::optional<std::string> text = ReadStyleFileText(fileName);
    return text && TextToStyle(style, *text);
}
