/*
 * Chooses the engine of a follow: polling when asked for, otherwise inotify, with polling as the
 * fallback unless inotify alone was demanded.
 */
#include "host/system/name_follow.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/system/inotify_name_follow.h"
#include "host/system/polling_name_follow.h"

namespace host {

std::unique_ptr<NameFollow> FollowName(const std::string& fileName, NameFollowCallbacks callbacks,
                                       NameFollowEngine engine) {
    // An empty name or one ending in a slash has no last part to follow.
    if (std::filesystem::path(fileName).filename().empty()) return nullptr;
    if (engine == NameFollowEngine::Polling)
        return StartPollingFollow(fileName, std::move(callbacks));
    // The callbacks are copied here, not moved, because the fallback below still needs them.
    if (auto follow = StartInotifyFollow(fileName, callbacks)) return follow;
    if (engine == NameFollowEngine::Inotify) return nullptr;
    // Said, since a poll notices later than the kernel would and costs a little at rest.
    const std::string why = "no inotify instance (" + std::string(std::strerror(errno)) +
                            "); checking every " + std::to_string(kPollInterval.count()) +
                            " ms instead";
    return StartPollingFollow(fileName, std::move(callbacks), why);
}

}  // namespace host
