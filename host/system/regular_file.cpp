/*
 * Opens files by name, accepts regular ones and reads them into a string up to a limit.
 * OpenRegularFile returns its descriptor in a FileDescriptor, which closes it when a check fails
 * or the caller is done.
 */
#include "host/system/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace host {

FileDescriptor::~FileDescriptor() {
    Close();
}

bool FileDescriptor::Close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    // Reset even when close fails, so that the destructor does not close a number the system may
    // have given out again.
    fd_ = -1;
    return ok;
}

namespace {

bool IsRegularFile(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

bool ClearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

FileDescriptor OpenRegularFile(const std::string& fileName, int access) {
    FileDescriptor file(::open(fileName.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.IsOpen() && IsRegularFile(file.Get()) && ClearNonBlocking(file.Get())) return file;
    return FileDescriptor(-1);
}

std::optional<std::string> ReadAtMost(int fd, std::size_t limit) {
    std::string text(limit, '\0');
    std::size_t length = 0;
    while (length < limit) {
        const ssize_t got = ::read(fd, text.data() + length, limit - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // A read may return less than asked for, so only 0, the end of the file, ends the loop
        // early.
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    text.resize(length);
    return text;
}

std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t limit) {
    const FileDescriptor file = OpenRegularFile(fileName, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    // The extra byte tells a full file from one too long: with limit 10, 10 bytes are returned and
    // 11 refused.
    std::optional<std::string> text = ReadAtMost(file.Get(), limit + 1);
    if (!text || text->size() > limit) return std::nullopt;
    return text;
}

}  // namespace host
