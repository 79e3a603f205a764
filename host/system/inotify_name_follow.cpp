// Folders are watched, never files: the names in them are what is followed. Each name of the
// link chain is watched through its folder (a link's re-pointing, removal or replacement means
// resolving the chain again; the last name's closing after a write or a rename onto it is a
// change). A folder that does not exist is stood in for by the nearest folder above it that
// does, until the missing one appears. After any event that can move what the name stands for
// (a folder deleted or moved, a watch dropped, a link changed, the kernel's queue overflowing),
// the watches are set up again from the name, the new ones added before the old ones go, so
// nothing falls between them; when what is watched differs and the file exists, that is a
// change, since the file may have been written before its folder was watched. For a second
// after such a set-up the name's status is polled as well, for the events of a file made just
// as its folder came to be watched, which the kernel may not report.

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
constexpr int kSettlePolls = 2;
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

// What is watched, to tell a set-up that moved from one that did not. A folder is known by its
// watch descriptor, which the kernel gives anew to each folder it watches (a folder made again
// may take the old one's inode number, never its descriptor).
struct Placement {
    int Wd;
    std::string Name;
    Role Kind;
    bool operator==(const Placement& other) const {
        return std::tie(Wd, Name, Kind) == std::tie(other.Wd, other.Name, other.Kind);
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
        known_ = ReadNameStatus(fileName_);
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
            const bool polling = troubled_ || settlePolls_ > 0;
            const int events =
                Wait(notifyFd_, polling ? kPollInterval : std::chrono::milliseconds(-1));
            if (events < 0) return;
            if ((events & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
            const bool changed = events == 0 ? Poll() : ReadEvents();
            if (changed) {
                known_ = ReadNameStatus(fileName_);
                ReportChange();
            }
        }
    }

    // While part of the name cannot be watched, or just after the watches moved: tries the
    // watches again when they failed, and compares the name's status with the last one known.
    bool Poll() {
        if (settlePolls_ > 0) --settlePolls_;
        const bool moved = troubled_ && SetUp();
        NameStatus now = ReadNameStatus(fileName_);
        const bool changed = (moved || !(now == known_)) && now.TargetExists();
        known_ = std::move(now);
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
        if (!again) return changed;
        // A file made in a folder just as it came to be watched may close unseen: the kernel
        // reports a child's events to its folder only once the folder's watch has marked it.
        // A few polls after the watches moved take what such a file's events would have told.
        settlePolls_ = kSettlePolls;
        return (SetUp() && ReadNameStatus(fileName_).TargetExists()) || changed;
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
    // reason to troubles when no folder can be watched. A folder made between finding it
    // missing and watching the one above would go unseen, so once the folder above is watched
    // the missing one is looked for again, and when it is there now, the climb starts over.
    void Watch(const fs::path& name, Role kind, std::map<int, std::vector<WatchedName>>& watched,
               std::vector<Placement>& placements, std::vector<std::string>& troubles) {
        constexpr int kClimbs = 8;  // each one lost to a folder made meanwhile
        for (int climb = 0; climb < kClimbs; ++climb) {
            if (Climb(name, kind, watched, placements, troubles)) return;
        }
    }

    // One climb of Watch; false when a missing folder appeared while it climbed.
    bool Climb(const fs::path& name, Role kind, std::map<int, std::vector<WatchedName>>& watched,
               std::vector<Placement>& placements, std::vector<std::string>& troubles) {
        fs::path folder = name.parent_path();
        std::string child = name.filename().string();
        if (folder.empty()) folder = ".";
        for (;;) {
            const int wd = ::inotify_add_watch(notifyFd_, folder.c_str(), kFolderMask);
            if (wd >= 0) {
                watched[wd].push_back({child, kind});
                placements.push_back({wd, child, kind});
                struct stat info {};
                return kind != Role::Missing || ::lstat((folder / child).c_str(), &info) != 0;
            }
            const bool missing = errno == ENOENT;
            const fs::path above = folder.parent_path();
            if (!missing || above == folder || above.empty()) {
                troubles.push_back(Describe(folder, errno));
                return true;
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
    int settlePolls_ = 0;  // polls left after the watches last moved
    NameStatus known_;     // the status when a change was last told, or last polled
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
