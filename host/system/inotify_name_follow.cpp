// Folders are watched, never files: the names in them are what is followed. Each name of the
// link chain is watched through its folder (a link's re-pointing, removal or replacement means
// resolving the chain again; the last name's closing after a write or a rename onto it is a
// change). A folder that does not exist is stood in for by the nearest folder above it that
// does, until the missing one appears. After any event that can move what the name stands for
// (a folder deleted or moved, a watch dropped, a link changed, the kernel's queue overflowing),
// the watches are set up again from the name, the new ones added before the old ones go, so
// nothing falls between them; when what is watched differs and the file exists, that is a
// change, since the file may have been written before its folder was watched.

#include "host/system/inotify_name_follow.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "host/system/follow_thread.h"
#include "host/system/link_chain.h"
#include "host/system/name_status.h"

namespace host {

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kContentEvents = IN_CLOSE_WRITE | IN_MOVED_TO;
constexpr std::uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kSelfEvents = IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t kFolderMask = kContentEvents | kNameEvents | kSelfEvents | IN_ONLYDIR;

// What a name in a watched folder is to the follow.
enum class Role {
    Link,     // a link of the chain: any event on it means resolving again
    Target,   // the last name: its content events are changes
    Missing,  // a folder of the way that does not exist yet
};

struct WatchedName {
    std::string Name;
    Role Kind;
};

// What is watched, to tell a set-up that moved from one that did not.
struct Placement {
    dev_t Device;
    ino_t Inode;
    std::string Name;
    Role Kind;
    bool operator==(const Placement& other) const {
        return std::tie(Device, Inode, Name, Kind) ==
               std::tie(other.Device, other.Inode, other.Name, other.Kind);
    }
};

std::string Describe(const fs::path& folder, int error) {
    return "cannot watch '" + folder.string() + "': " + std::strerror(error);
}

class InotifyNameFollow final : public FollowThread {
  public:
    InotifyNameFollow(std::string fileName, NameFollowCallbacks callbacks, int notifyFd)
        : FollowThread(std::move(callbacks)), fileName_(std::move(fileName)), notifyFd_(notifyFd) {
        SetUp();
        polled_ = ReadNameStatus(fileName_);
    }
    ~InotifyNameFollow() override {
        Stop();
        ::close(notifyFd_);
    }

    bool Start() {
        return Ready() && Launch([this] { Run(); });
    }

  private:
    void Run() {
        for (;;) {
            const int events = Wait(notifyFd_, troubled_ ? kPollInterval : std::chrono::milliseconds(-1));
            if (events < 0) return;
            if ((events & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
            const bool changed = events == 0 ? Retry() : ReadEvents();
            if (changed) ReportChange();
        }
    }

    // While part of the name cannot be watched: tries again, and polls that part meanwhile.
    bool Retry() {
        NameStatus now = ReadNameStatus(fileName_);
        const bool moved = SetUp();
        const bool changed = (moved || !(now == polled_)) && now.TargetExists();
        polled_ = std::move(now);
        return changed;
    }


    // Reads every event waiting; true when one of them is a change of the file.
    bool ReadEvents() {
        alignas(inotify_event) std::array<char, 4096> buffer;
        bool changed = false;
        bool again = false;
        for (;;) {
            const ssize_t length = ::read(notifyFd_, buffer.data(), buffer.size());
            if (length < 0 && errno == EINTR) continue;
            if (length <= 0) break;
            for (ssize_t at = 0; at < length;) {
                inotify_event event;
                std::memcpy(&event, buffer.data() + at, sizeof event);
                const char* name = buffer.data() + at + sizeof event;
                Classify(event, event.len > 0 ? name : "", changed, again);
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        if (again && SetUp() && ReadNameStatus(fileName_).TargetExists()) changed = true;
        return changed;
    }

    void Classify(const inotify_event& event, std::string_view name, bool& changed, bool& again) {
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            changed = again = true;
            return;
        }
        const auto watched = watched_.find(event.wd);
        if (watched == watched_.end()) return;  // a watch already given up
        if ((event.mask & (kSelfEvents | IN_IGNORED)) != 0) {
            again = true;
            return;
        }
        for (const WatchedName& entry : watched->second) {
            if (entry.Name != name) continue;
            if (entry.Kind == Role::Target && (event.mask & kContentEvents) != 0) changed = true;
            if (entry.Kind != Role::Target || (event.mask & kNameEvents) != 0) again = true;
        }
    }

    // Watches the folder of name for it, or else the nearest existing folder above it; adds the
    // reason to troubles when no folder can be watched.
    void Watch(const fs::path& name, Role kind, std::map<int, std::vector<WatchedName>>& watched,
               std::vector<Placement>& placements, std::vector<std::string>& troubles) {
        fs::path folder = name.parent_path();
        std::string child = name.filename().string();
        if (folder.empty()) folder = ".";
        for (;;) {
            const int wd = ::inotify_add_watch(notifyFd_, folder.c_str(), kFolderMask);
            if (wd >= 0) {
                watched[wd].push_back({child, kind});
                struct stat info {};
                if (::stat(folder.c_str(), &info) == 0) {
                    placements.push_back({info.st_dev, info.st_ino, child, kind});
                }
                return;
            }
            const bool missing = errno == ENOENT;
            const fs::path above = folder.parent_path();
            if (!missing || above == folder || above.empty()) {
                troubles.push_back(Describe(folder, errno));
                return;
            }
            child = folder.filename().string();
            folder = above;
            kind = Role::Missing;
        }
    }

    // Sets the watches up from the name; true when what is watched moved.
    bool SetUp() {
        std::map<int, std::vector<WatchedName>> watched;
        std::vector<Placement> placements;
        std::vector<std::string> troubles;
        const auto chain = LinkChain(fileName_);
        if (!chain) {
            troubles.push_back(LoopTrouble(fileName_));
            Watch(fileName_, Role::Link, watched, placements, troubles);
        } else {
            for (std::size_t i = 0; i < chain->size(); ++i) {
                const Role kind = i + 1 == chain->size() ? Role::Target : Role::Link;
                Watch((*chain)[i], kind, watched, placements, troubles);
            }
        }
        for (const auto& [wd, names] : watched_) {
            if (!watched.contains(wd)) ::inotify_rm_watch(notifyFd_, wd);
        }
        watched_ = std::move(watched);
        const bool moved = !(placements == placements_);
        placements_ = std::move(placements);
        troubled_ = !troubles.empty();
        std::string trouble;
        for (const std::string& line : troubles) trouble += (trouble.empty() ? "" : "; ") + line;
        ReportTrouble(trouble);
        return moved;
    }

    const std::string fileName_;
    const int notifyFd_;
    std::map<int, std::vector<WatchedName>> watched_;  // by watch descriptor
    std::vector<Placement> placements_;
    bool troubled_ = false;
    NameStatus polled_;  // while troubled: the status at the last poll
};

}  // namespace

std::unique_ptr<NameFollow> StartInotifyFollow(const std::string& fileName,
                                               NameFollowCallbacks callbacks) {
    const int notifyFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (notifyFd < 0) return nullptr;
    auto follow = std::make_unique<InotifyNameFollow>(fileName, std::move(callbacks), notifyFd);
    if (!follow->Start()) return nullptr;
    return follow;
}

}  // namespace host
