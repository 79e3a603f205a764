/*
 * Gives an engine's thread a way to sleep that can be ended from outside: an eventfd is polled
 * beside the engine's own descriptor, and Stop writes to it before joining. Trouble text is shared
 * between threads under the mutex.
 */
#include "host/system/follow_thread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace host {

FollowThread::FollowThread(NameFollowCallbacks callbacks)
    : callbacks_(std::move(callbacks)), stopFd_(::eventfd(0, EFD_CLOEXEC)) {}

FollowThread::~FollowThread() {
    if (stopFd_ >= 0) ::close(stopFd_);
}

void FollowThread::Stop() {
    if (!thread_.joinable()) return;
    const std::uint64_t one = 1;
    while (::write(stopFd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
}

int FollowThread::Wait(int fd, std::chrono::milliseconds timeout) {
    std::array<pollfd, 2> fds{{{stopFd_, POLLIN, 0}, {fd, POLLIN, 0}}};
    const nfds_t count = fd >= 0 ? 2 : 1;
    const int ms = timeout.count() < 0 ? -1 : static_cast<int>(timeout.count());
    for (;;) {
        const int ready = ::poll(fds.data(), count, ms);
        if (ready < 0 && errno == EINTR) continue;
        // Stop wins over events on fd that are ready at the same time. The eventfd is not read, so
        // it stays readable and a later Wait returns -1 too.
        if (ready < 0 || fds[0].revents != 0) return -1;
        return count == 2 ? fds[1].revents : 0;
    }
}

void FollowThread::ReportChange() const {
    if (callbacks_.Changed) callbacks_.Changed();
}

void FollowThread::ReportTrouble(const std::string& trouble) {
    {
        std::lock_guard lock(mutex_);
        if (trouble_ == trouble) return;
        trouble_ = trouble;
    }
    // Called with the lock released, so the callback may itself call Trouble.
    if (callbacks_.TroubleChanged) callbacks_.TroubleChanged(trouble);
}

std::string FollowThread::Trouble() const {
    std::lock_guard lock(mutex_);
    return trouble_;
}

}  // namespace host
