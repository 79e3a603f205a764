#include "host/system/name_follow.h"

#include <filesystem>

#include "host/system/inotify_name_follow.h"
#include "host/system/polling_name_follow.h"

namespace host {

std::unique_ptr<NameFollow> FollowName(const std::string& fileName, NameFollowCallbacks callbacks,
                                       NameFollowEngine engine) {
    if (std::filesystem::path(fileName).filename().empty()) return nullptr;
    if (engine != NameFollowEngine::Polling) {
        if (auto follow = StartInotifyFollow(fileName, callbacks)) return follow;
        if (engine == NameFollowEngine::Inotify) return nullptr;
    }
    return StartPollingFollow(fileName, std::move(callbacks));
}

}  // namespace host
