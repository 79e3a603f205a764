#pragma once
// What a file replaced through a temporary keeps of the old one: owner, group, permission bits
// and user extended attributes.

#include <sys/stat.h>

namespace host {

// Gives the file open as fd the old one's owner and group, or its group alone, as far as the
// saver may (only a privileged saver may give a file away, but an owner may pass it to a group
// of theirs), then its permission bits, since a change of owner clears set-user-ID and
// set-group-ID. False when a step the saver may take fails.
bool KeepOwnerAndMode(int fd, const struct stat& old);

// Copies every "user." extended attribute of the file oldName to the file open as fd. A file
// system without extended attributes has none to copy; false when one that exists cannot be
// copied (the new file would lose it).
bool CopyUserAttributes(const char* oldName, int fd);

}  // namespace host
