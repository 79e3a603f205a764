#include "host/system/file_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "host/system/file_attributes.h"
#include "host/system/in_place_rewrite.h"
#include "host/system/link_chain.h"

namespace host {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// target's name with suffix, its name cut short where the whole would pass the longest name a
// folder holds.
fs::path TemporaryName(const fs::path& target, const std::string& suffix) {
    std::string name = target.filename().string();
    const std::size_t room = NAME_MAX - suffix.size();
    if (name.size() > room) name.resize(room);
    return target.parent_path() / (name + suffix);
}

struct Temporary {
    fs::path Name;
    int Fd;
};

// A new file beside target, created exclusively with the default permissions (less the umask);
// nothing when none can be made, with errno telling why.
std::optional<Temporary> CreateTemporaryBeside(const fs::path& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path name = TemporaryName(
            target, ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return Temporary{std::move(name), fd};
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// Writes text to the temporary file and renames it over target; a failure anywhere leaves the
// old file as it was and the temporary gone, with errno telling why.
bool ReplaceThroughTemporary(const fs::path& target, const Temporary& temporary,
                             const struct stat* old, std::string_view text) {
    bool ok = WriteAll(temporary.Fd, text);
    if (ok && old) ok = KeepOwnerAndMode(temporary.Fd, *old);
    if (ok && old) ok = CopyUserAttributes(target.c_str(), temporary.Fd);
    if (ok) ok = ::fsync(temporary.Fd) == 0;
    ok = ::close(temporary.Fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.Name.c_str(), target.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temporary.Name.c_str());
        errno = error;
    }
    return ok;
}

bool Refused(int error) {
    return error == EACCES || error == EPERM;
}

}  // namespace

bool ReplaceFile(const std::string& fileName, std::string_view text) {
    const std::optional<fs::path> target = ResolveLinks(fileName);
    if (!target) return false;
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    // Renaming would replace a file that may not be written, which an overwrite would refuse.
    if (exists && ::access(target->c_str(), W_OK) != 0) return false;
    const std::optional<Temporary> temporary = CreateTemporaryBeside(*target);
    if (temporary) {
        if (ReplaceThroughTemporary(*target, *temporary, exists ? &old : nullptr, text)) {
            return true;
        }
        // A folder with the sticky bit refuses a rename over another user's file.
        return exists && errno == EPERM && RewriteInPlace(*target, text);
    }
    // The folder may not be written, but the file may: it keeps its place and takes the text.
    return exists && Refused(errno) && RewriteInPlace(*target, text);
}

}  // namespace host
