#pragma once
// Replacing the content of the file a name stands for, so that a failure never loses the old
// content.
//
// Where the folder may be written, the text goes to a temporary file beside the old one, which
// takes the old file's permissions, owner and group (as far as the saver may give them) and its
// user extended attributes, and is renamed over it: readers see the old file or the new one,
// never a part. The temporary's name is the file's own name, shortened where it must be to fit
// the folder's name limit, with the process id and a counter. A symbolic link is followed,
// through any chain of up to kMaxLinkHops links, to the name it holds, and that file is
// replaced or, when it does not exist yet, created there; the links stay as they were. A file
// with several hard links is a new file under the name saved through.
//
// Where only the file may be written (a read-only folder, or another user's file in a folder
// with the sticky bit, over which a rename is refused), it is rewritten in place, keeping its
// identity, so hard links see the new text. The space the new text needs is claimed before any
// old byte is touched, so a full disk or a file-size limit fails the save with the old content
// whole; should a write still fail part-way, the old content is written back.

#include <string>
#include <string_view>

namespace host {

// True when the file named fileName (or the file its symbolic links lead to) holds text.
bool ReplaceFile(const std::string& fileName, std::string_view text);

}  // namespace host
