// Replacing a style file: atomically through a temporary file and a rename where the folder
// allows it, in place where only the file may be written.

#include "pack/style/style_file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "pack/style/regular_file.h"

namespace zova {

namespace fs = std::filesystem;

namespace {

// As many links as the kernel follows before it reports a loop.
constexpr int kMaxLinkHops = 40;

// The name a save writes: fileName with every symbolic link at its end followed, whether or not
// the last one names an existing file; nothing for a loop or a link that cannot be read.
std::optional<fs::path> ResolveLinks(const fs::path& fileName) {
    fs::path name = fileName;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(name, error))) return name;
        const fs::path target = fs::read_symlink(name, error);
        if (error) return std::nullopt;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return std::nullopt;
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

// Gives the new file the old one's owner and group, or its group alone, as far as the saver
// may: only a privileged saver may give a file away, but an owner may pass it to a group of
// theirs. Permission bits follow, since a change of owner clears set-user-ID and set-group-ID.
bool KeepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM) return false;
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) return false;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// A new file beside target, created exclusively with the default permissions (less the umask),
// and its descriptor; nothing when none can be made, with errno telling why.
std::optional<std::pair<std::string, int>> CreateTemporaryBeside(const fs::path& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name =
            target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return std::make_pair(std::move(name), fd);
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

// Writes text to the temporary file and renames it over target: readers see the old file or the
// new one, never a part, and a failure anywhere leaves the old file as it was.
bool ReplaceThroughTemporary(const fs::path& target, const std::pair<std::string, int>& temporary,
                             const struct stat* old, std::string_view text) {
    const auto& [name, fd] = temporary;
    bool ok = WriteAll(fd, text);
    if (ok && old) ok = KeepOwnerAndMode(fd, *old);
    if (ok) ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(name.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(name.c_str());
    return ok;
}

// Overwrites target's content where it is, for a file whose folder may not be written. Not
// atomic: a failure part-way leaves a mix of the old text and the new.
bool RewriteInPlace(const fs::path& target, std::string_view text) {
    FileDescriptor file = OpenRegularFile(target, O_WRONLY | O_NOFOLLOW);
    if (!file.IsOpen()) return false;
    bool ok = WriteAll(file.Get(), text);
    if (ok) ok = ::ftruncate(file.Get(), static_cast<off_t>(text.size())) == 0;
    if (ok) ok = ::fsync(file.Get()) == 0;
    return file.Close() && ok;
}

}  // namespace

bool ReplaceStyleFile(const std::string& fileName, std::string_view text) {
    const std::optional<fs::path> target = ResolveLinks(fileName);
    if (!target) return false;
    struct stat old {};
    const bool exists = ::lstat(target->c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;
    // Renaming would replace a file that may not be written, which an overwrite would refuse.
    if (exists && ::access(target->c_str(), W_OK) != 0) return false;
    const auto temporary = CreateTemporaryBeside(*target);
    if (temporary) {
        return ReplaceThroughTemporary(*target, *temporary, exists ? &old : nullptr, text);
    }
    // The folder may not be written, but the file may: it keeps its place and takes the text.
    const bool folderRefused = errno == EACCES || errno == EPERM;
    return exists && folderRefused && RewriteInPlace(*target, text);
}

}  // namespace zova
