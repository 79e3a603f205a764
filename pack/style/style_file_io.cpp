// Reading style files, and SaveLoadStyle on top of the reader and the replacer.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "pack/style/regular_file.h"
#include "pack/style/style_file.h"
#include "pack/style/style_file_replace.h"

namespace zova {

namespace {

// Up to limit bytes, to the end of the file or the limit, whichever comes first; nothing when a
// read fails.
std::optional<std::string> ReadAtMost(int fd, std::size_t limit) {
    std::string text(limit, '\0');
    std::size_t length = 0;
    while (length < limit) {
        const ssize_t got = ::read(fd, text.data() + length, limit - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    text.resize(length);
    return text;
}

}  // namespace

std::optional<std::string> ReadStyleFileText(const std::string& fileName) {
    const FileDescriptor file = OpenRegularFile(fileName, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    // One byte past the cap tells a file at the cap from a longer one, whatever size the file
    // reports (files under /proc report 0) and however it grows while it is read.
    std::optional<std::string> text = ReadAtMost(file.Get(), kMaxStyleFileBytes + 1);
    if (!text || text->size() > kMaxStyleFileBytes) return std::nullopt;
    return text;
}

}  // namespace zova

using namespace zova;

bool SaveLoadStyle(TzStyle& style, const std::string& fileName, bool save) {
    if (save) return ReplaceStyleFile(fileName, StyleToText(style));
    const std::optional<std::string> text = ReadStyleFileText(fileName);
    return text && TextToStyle(style, *text);
}
