/*
 * Start opens an inotify descriptor and an eventfd and hands both to an object whose thread polls
 * them together. When events arrive the thread drains them and calls the callback at most once for
 * the batch. The destructor wakes the thread through the eventfd, waits for it and then closes
 * both descriptors.
 */
#include "pack/style/file_name_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace zova {

namespace {

constexpr std::uint32_t kChangeEvents = IN_CLOSE_WRITE | IN_MOVED_TO;

}  // namespace

std::unique_ptr<FileNameWatch> FileNameWatch::Start(const std::string& fileName,
                                                    std::function<void()> onChange) {
    const std::filesystem::path path(fileName);
    std::string name = path.filename().string();
    if (name.empty()) return nullptr;
    const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
    // Non-blocking, because ReadChanges reads until nothing is left; the waiting is done in poll.
    const int notifyFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (notifyFd < 0) return nullptr;
    const int stopFd = ::eventfd(0, EFD_CLOEXEC);
    if (stopFd < 0 || ::inotify_add_watch(notifyFd, folder.c_str(), kChangeEvents) < 0) {
        if (stopFd >= 0) ::close(stopFd);
        ::close(notifyFd);
        return nullptr;
    }
    return std::unique_ptr<FileNameWatch>(
        new FileNameWatch(notifyFd, stopFd, std::move(name), std::move(onChange)));
}

// thread_ is declared last and so starts last: Run may use the other members at once.
FileNameWatch::FileNameWatch(int notifyFd, int stopFd, std::string name,
                             std::function<void()> onChange)
    : notifyFd_(notifyFd),
      stopFd_(stopFd),
      name_(std::move(name)),
      onChange_(std::move(onChange)),
      thread_([this] { Run(); }) {}

// Must not run inside onChange, which is on thread_: a thread cannot join itself.
FileNameWatch::~FileNameWatch() {
    const std::uint64_t one = 1;
    while (::write(stopFd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    // Joined before the descriptors are closed, since Run uses them until it returns.
    thread_.join();
    ::close(stopFd_);
    ::close(notifyFd_);
}

void FileNameWatch::Run() {
    std::array<pollfd, 2> fds{{{notifyFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}}};
    for (;;) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Stopping comes first, so changes still queued are not reported.
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
        if (ReadChanges()) onChange_();
    }
}

bool FileNameWatch::ReadChanges() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    bool changed = false;
    for (;;) {
        const ssize_t length = ::read(notifyFd_, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) return changed;
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* eventName = buffer.data() + at + sizeof event;
            // An overflow event carries no name, so it is tested apart from the name match.
            if ((event.mask & IN_Q_OVERFLOW) != 0) changed = true;
            if ((event.mask & kChangeEvents) != 0 && event.len > 0 && name_ == eventName) {
                changed = true;
            }
            // len includes the NUL padding: a name padded to 16 bytes puts the next event 32 bytes
            // on.
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

}  // namespace zova
