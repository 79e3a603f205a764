// Reading and atomically replacing style files.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "pack/style/style_file.h"

namespace fs = std::filesystem;

namespace {

// The whole file, or nothing when it is not a regular file of a style file's size.
std::optional<std::string> ReadStyleFile(const std::string& fileName) {
    std::error_code error;
    if (!fs::is_regular_file(fileName, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(fileName, error);
    if (error || size > kMaxStyleFileBytes) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside target, created exclusively with the default permissions (less the umask),
// and its descriptor; nothing when none can be made.
std::optional<std::pair<std::string, int>> CreateTemporaryBeside(const fs::path& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name =
            target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return std::make_pair(std::move(name), fd);
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Writes text to a temporary file and renames it over target: readers see the old file or the
// new one, never a part, and a failure anywhere leaves the old file as it was.
bool ReplaceFile(const fs::path& target, std::string_view text) {
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    // Renaming would replace a file that may not be written, which an overwrite would refuse.
    if (exists && ::access(target.c_str(), W_OK) != 0) return false;
    auto temporary = CreateTemporaryBeside(target);
    if (!temporary) return false;
    const auto& [name, fd] = *temporary;
    bool ok = WriteAll(fd, text);
    if (ok && exists) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    if (ok) ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(name.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(name.c_str());
    return ok;
}

// The file a save replaces: the one a symbolic link names, so the link survives.
fs::path SaveTarget(const std::string& fileName) {
    std::error_code error;
    if (!fs::is_symlink(fileName, error)) return fileName;
    const fs::path resolved = fs::weakly_canonical(fileName, error);
    return error ? fs::path(fileName) : resolved;
}

}  // namespace

bool SaveLoadStyle(TzStyle& style, const std::string& fileName, bool save) {
    if (save) return ReplaceFile(SaveTarget(fileName), StyleToText(style));
    std::optional<std::string> text = ReadStyleFile(fileName);
    if (!text) return false;
    TextToStyle(style, *text);
    return true;
}
