#include "host/system/in_place_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "host/system/regular_file.h"

namespace host {

namespace {

bool WriteAllAt(int fd, std::string_view text, off_t offset) {
    while (!text.empty()) {
        const ssize_t written = ::pwrite(fd, text.data(), text.size(), offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// Makes the file size bytes long without touching its first oldSize bytes, with the blocks
// allocated where the file system can, so that later writes below size need no new space.
bool ClaimSpace(int fd, std::size_t oldSize, std::string_view text) {
    if (text.size() <= oldSize) return true;
    const auto grow = static_cast<off_t>(text.size() - oldSize);
    const int error = ::posix_fallocate(fd, static_cast<off_t>(oldSize), grow);
    if (error != 0 && error != EOPNOTSUPP && error != EINVAL) return false;
    return WriteAllAt(fd, text.substr(oldSize), static_cast<off_t>(oldSize));
}

bool WriteWhole(int fd, std::string_view text) {
    return WriteAllAt(fd, text, 0) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 &&
           ::fsync(fd) == 0;
}

std::optional<std::string> ReadWhole(int fd, std::size_t size) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
    std::optional<std::string> old = ReadAtMost(fd, size);
    if (!old || old->size() != size) return std::nullopt;
    return old;
}

// Claims the space, then writes text over the file; on a failure the old content, when it
// could be read, is written back.
bool Rewrite(int fd, std::size_t oldSize, const std::optional<std::string>& old,
             std::string_view text) {
    if (!ClaimSpace(fd, oldSize, text)) {
        // Nothing below the old end was touched; only what the claim added goes. Should that
        // fail too, the old bytes are whole all the same, with the claimed tail after them.
        const int cut = ::ftruncate(fd, static_cast<off_t>(oldSize));
        static_cast<void>(cut);
        return false;
    }
    if (WriteWhole(fd, text)) return true;
    if (old) WriteWhole(fd, *old);
    return false;
}

FileDescriptor OpenForRewrite(const std::filesystem::path& target) {
    FileDescriptor file = OpenRegularFile(target, O_RDWR | O_NOFOLLOW);
    if (file.IsOpen() || errno != EACCES) return file;
    return OpenRegularFile(target, O_WRONLY | O_NOFOLLOW);
}

}  // namespace

bool RewriteInPlace(const std::filesystem::path& target, std::string_view text) {
    FileDescriptor file = OpenForRewrite(target);
    if (!file.IsOpen()) return false;
    const off_t end = ::lseek(file.Get(), 0, SEEK_END);
    if (end < 0) return false;
    const auto oldSize = static_cast<std::size_t>(end);
    std::optional<std::string> old;
    if ((::fcntl(file.Get(), F_GETFL) & O_ACCMODE) == O_RDWR) {
        old = ReadWhole(file.Get(), oldSize);
        if (!old) return false;
    }
    const bool ok = Rewrite(file.Get(), oldSize, old, text);
    return file.Close() && ok;
}

}  // namespace host
