/*
 * Opens a file by name and gives out its descriptor only when the open file is a regular one;
 * otherwise the descriptor is closed and a closed one returned.
 */
#include "pack/style/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zova {

FileDescriptor::~FileDescriptor() {
    Close();
}

bool FileDescriptor::Close() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    // Cleared even when close fails, so the destructor cannot close a number since reused.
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
    // Keeps the open from waiting on a FIFO; cleared once the type is known.
    FileDescriptor file(::open(fileName.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.IsOpen() && IsRegularFile(file.Get()) && ClearNonBlocking(file.Get())) return file;
    return FileDescriptor(-1);
}

}  // namespace zova
