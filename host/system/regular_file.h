#pragma once
// Opening a name only when it is a regular file, without ever blocking on what is not one, and
// reading such a file whole up to a cap.
//
// The name is opened non-blocking, so that a FIFO or a device put in the file's place cannot
// hold the open up, and the open descriptor itself is checked, so that nothing can be swapped
// in between the check and the use. The flag is cleared once the file is known to be regular.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace host {

// Closes its descriptor at the end of its scope; -1 holds nothing.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now; false when closing reports an error (a write that did not reach the file).
    bool Close();

  private:
    int fd_;
};

// The open file, or -1 when fileName cannot be opened with access (O_RDONLY, O_WRONLY or O_RDWR
// and any other open flags) or is not a regular file.
FileDescriptor OpenRegularFile(const std::string& fileName, int access);

// Up to limit bytes from fd's current offset, to the end of the file or the limit, whichever
// comes first; nothing when a read fails.
std::optional<std::string> ReadAtMost(int fd, std::size_t limit);

// The whole content of fileName, or nothing when it is not a regular file, when a read fails
// (a failing disk, /proc/self/mem) or when it holds more than limit bytes. The size the file
// reports is not trusted: a file under /proc that reports 0, or one that grows while it is
// read, is read up to one byte past the cap.
std::optional<std::string> ReadRegularFile(const std::string& fileName, std::size_t limit);

}  // namespace host
