#pragma once
// The inotify engine of name_follow.h.

#include <memory>
#include <string>

#include "host/system/name_follow.h"

namespace host {

// Null when the kernel gives no inotify instance (none built in, or the per-user limit of
// instances reached) or no thread can be made.
std::unique_ptr<NameFollow> StartInotifyFollow(const std::string& fileName,
                                               NameFollowCallbacks callbacks);

}  // namespace host
