/*
 * Both functions change the new file through its open descriptor, while the old one is known by
 * its saved status or its path; the attribute names and each value go through the same retrying
 * reader.
 */
#include "host/system/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace host {

bool KeepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM) return false;
        // An owner of -1 leaves the user unchanged, so this asks for the group alone; a second
        // EPERM is accepted too.
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) return false;
    }
    // The mask drops the file type and keeps the permission, set-ID and sticky bits: 0100644
    // becomes 0644.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

namespace {

// The bytes a list or value call reports, read again while it grows between the two calls.
template <class Call>
bool ReadGrowing(std::string& out, Call call) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) return false;
        out.resize(static_cast<std::size_t>(size));
        // ERANGE here means the data outgrew the size just asked for, so both calls are repeated.
        const ssize_t got = call(out.data(), out.size());
        if (got >= 0) {
            // The data may have shrunk since the size was asked.
            out.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

bool Unsupported(int error) {
    return error == ENOTSUP || error == ENOSYS;
}

}  // namespace

bool CopyUserAttributes(const char* oldName, int fd) {
    std::string names;
    if (!ReadGrowing(names, [&](char* buffer, std::size_t size) {
            return ::listxattr(oldName, buffer, size);
        })) {
        return Unsupported(errno);
    }
    for (std::size_t at = 0; at < names.size();) {
        const std::string name(names.c_str() + at);
        // Each name ends in a null byte: after "user.a" at 0, the next starts at 7.
        at += name.size() + 1;
        if (!std::string_view(name).starts_with("user.")) continue;
        std::string value;
        if (!ReadGrowing(value, [&](char* buffer, std::size_t size) {
                return ::getxattr(oldName, name.c_str(), buffer, size);
            })) {
            if (errno == ENODATA) continue;  // removed since it was listed
            return false;
        }
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
    }
    return true;
}

}  // namespace host
