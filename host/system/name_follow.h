#pragma once
// Being told when the file a name stands for has new content.
//
// The name is followed, not the file: a save that renames a new file over the old one, a
// rewrite in place and a file deleted and made again are all taken. A symbolic link at the
// name is followed through its whole chain: a rewrite of the file it leads to, and a link
// re-pointed anywhere along the chain, are changes too. A folder on the way that is deleted or
// renamed away is waited for: the nearest folder above it that exists is watched until it is
// there again, and a file found there then is a change. A deletion alone is not a change; the
// next file of that name is.
//
// Two engines do this behind one interface: inotify, which blocks in the kernel and costs
// nothing at rest (it polls for a second only after a folder or link on the way changed), and a
// polling one, which compares the names' status every kPollInterval, for systems without inotify
// (chosen by itself, and said through Trouble, when inotify cannot be had). Should part of the name
// not be watchable (the kernel's per-user watch limit, ENOSPC; a folder that may not be read; a
// file where a folder should be; a link loop), the follow says so through Trouble, polls that part
// meanwhile, and tries the watch again on each poll.
//
// The callbacks run on the follow's own thread. Destroying the follow ends the thread (joined)
// and closes its descriptors; no callback runs once the destructor has returned.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace host {

constexpr std::chrono::milliseconds kPollInterval{500};

struct NameFollowCallbacks {
    // The file may hold new content: read it again. Called once for each batch of changes;
    // should the kernel drop events (its queue overflowed), that counts as a change.
    std::function<void()> Changed;
    // What keeps the follow from working fully, each time that changes: why, or an empty text
    // once it works fully again.
    std::function<void(const std::string& trouble)> TroubleChanged;
};

enum class NameFollowEngine {
    Automatic,  // inotify where the kernel has it, else polling
    Inotify,
    Polling,
};

class NameFollow {
  public:
    virtual ~NameFollow() = default;
    // What keeps the follow from working fully now; empty when nothing does. Any thread.
    virtual std::string Trouble() const = 0;
};

// Follows fileName (best given absolute: the working folder may change). Null only when
// fileName names no file (it is empty or ends with a slash), or when the engine asked for
// cannot be had (no inotify, no thread); any other trouble is told through Trouble, already
// when this returns.
std::unique_ptr<NameFollow> FollowName(const std::string& fileName, NameFollowCallbacks callbacks,
                                       NameFollowEngine engine = NameFollowEngine::Automatic);

}  // namespace host
