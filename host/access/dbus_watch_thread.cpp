/*
 * Lets a libdbus connection be served from the application's loop while a second thread waits on
 * its descriptors. The watch callbacks copy each watch's state into watches_ and kick the thread,
 * Run polls that copy and posts what is ready to the mailbox, and Handle, on the loop's thread,
 * passes it to libdbus and calls serve_. Run then waits for taskPending_ to clear before it polls
 * again. The mutex guards the state both threads use, while alive_ lets a late task find the
 * object gone.
 */
#include "host/access/dbus_watch_thread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace host {

DBusWatchThread::DBusWatchThread(DBusConnection* connection, std::shared_ptr<LoopMailbox> mailbox,
                                 std::function<void()> serve)
    : connection_(connection),
      mailbox_(std::move(mailbox)),
      serve_(std::move(serve)),
      alive_(std::make_shared<DBusWatchThread*>(this)) {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) return;
    // libdbus calls AddWatch for the watches it already has during this call, so wakeFd_ must
    // exist by now. The thread starts last, and an early return leaves it unstarted, which is what
    // Started reports.
    if (!dbus_connection_set_watch_functions(connection_, AddWatch, RemoveWatch, ToggleWatch, this,
                                             nullptr)) {
        return;
    }
    dbus_connection_set_dispatch_status_function(connection_, DispatchStatus, this, nullptr);
    thread_ = std::thread([this] { Run(); });
    // Whatever libdbus read while connecting waits in its queue already.
    PostServe();
}

// Belongs on the loop's thread, as posted tasks read *alive_ there without a lock.
DBusWatchThread::~DBusWatchThread() {
    *alive_ = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    // The thread may be waiting for a task or blocked in poll, so both are woken before the join.
    resumed_.notify_all();
    Kick();
    if (thread_.joinable()) thread_.join();
    // libdbus hands its watches back through RemoveWatch here, which still kicks, so wakeFd_ is
    // closed after this.
    dbus_connection_set_watch_functions(connection_, nullptr, nullptr, nullptr, nullptr, nullptr);
    dbus_connection_set_dispatch_status_function(connection_, nullptr, nullptr, nullptr);
    if (wakeFd_ >= 0) close(wakeFd_);
}

dbus_bool_t DBusWatchThread::AddWatch(DBusWatch* watch, void* self) {
    auto* me = static_cast<DBusWatchThread*>(self);
    {
        std::lock_guard<std::mutex> lock(me->mutex_);
        me->watches_.push_back(Watch{watch, dbus_watch_get_unix_fd(watch),
                                     dbus_watch_get_flags(watch),
                                     dbus_watch_get_enabled(watch) != 0});
    }
    me->Kick();
    return TRUE;
}

void DBusWatchThread::RemoveWatch(DBusWatch* watch, void* self) {
    auto* me = static_cast<DBusWatchThread*>(self);
    {
        std::lock_guard<std::mutex> lock(me->mutex_);
        std::erase_if(me->watches_, [watch](const Watch& w) { return w.Handle == watch; });
    }
    me->Kick();
}

void DBusWatchThread::ToggleWatch(DBusWatch* watch, void* self) {
    auto* me = static_cast<DBusWatchThread*>(self);
    {
        std::lock_guard<std::mutex> lock(me->mutex_);
        for (Watch& w : me->watches_) {
            if (w.Handle == watch) w.Enabled = dbus_watch_get_enabled(watch) != 0;
        }
    }
    me->Kick();
}

void DBusWatchThread::DispatchStatus(DBusConnection*, DBusDispatchStatus status, void* self) {
    // libdbus forbids dispatching from inside this callback, so the work is posted instead.
    if (status == DBUS_DISPATCH_DATA_REMAINS) static_cast<DBusWatchThread*>(self)->PostServe();
}

void DBusWatchThread::Kick() {
    if (wakeFd_ < 0) return;
    const std::uint64_t one = 1;
    // The result can be ignored: the write would block only with the counter full, and then the
    // descriptor is readable and wakes poll anyway.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void DBusWatchThread::PostServe() {
    // Requests made before the posted task runs share that one task.
    if (servePending_) return;
    servePending_ = true;
    const std::shared_ptr<DBusWatchThread*> alive = alive_;
    mailbox_->Post([alive] {
        // The flag is cleared before Handle, so data noticed while serving can post another task.
        if (*alive == nullptr) return;
        (*alive)->servePending_ = false;
        (*alive)->Handle({});
    });
}

void DBusWatchThread::Run() {
    std::vector<pollfd> fds;
    for (;;) {
        // Slot 0 is the wake descriptor, and the scan for ready descriptors below starts at 1 for
        // that reason.
        fds.assign(1, pollfd{wakeFd_, POLLIN, 0});
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
            // Each watch is read on its own descriptor; libdbus may give two for one socket.
            for (const Watch& watch : watches_) {
                // libdbus disables a watch it has no use for; polling a writable one with nothing
                // to send would return at once, again and again.
                if (!watch.Enabled) continue;
                short events = 0;
                if ((watch.Flags & DBUS_WATCH_READABLE) != 0) events |= POLLIN;
                if ((watch.Flags & DBUS_WATCH_WRITABLE) != 0) events |= POLLOUT;
                fds.push_back(pollfd{watch.Fd, events, 0});
            }
        }
        if (poll(fds.data(), fds.size(), -1) < 0) continue;  // interrupted: look again
        // Reading resets the eventfd to 0, so several kicks count as one wake-up and the next poll
        // can block.
        if ((fds[0].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = read(wakeFd_, &count, sizeof count);
        }
        std::vector<std::pair<int, short>> ready;
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents != 0) ready.emplace_back(fds[i].fd, fds[i].revents);
        }
        if (ready.empty()) continue;
        std::unique_lock<std::mutex> lock(mutex_);
        // Set before posting, since the loop may run the task before this thread gets to wait; set
        // afterwards, it would overwrite the task's clearing and the wait could hang.
        taskPending_ = true;
        const std::shared_ptr<DBusWatchThread*> alive = alive_;
        lock.unlock();
        const bool posted = mailbox_->Post([alive, ready] {
            if (*alive != nullptr) (*alive)->Handle(ready);
        });
        lock.lock();
        if (!posted) return;  // the application is ending
        resumed_.wait(lock, [this] { return !taskPending_ || stopping_; });
    }
}

void DBusWatchThread::Handle(const std::vector<std::pair<int, short>>& ready) {
    for (const auto& [fd, revents] : ready) {
        for (std::size_t i = 0;; ++i) {
            // Handling one watch may remove others: the list is read afresh each time.
            Watch watch{};
            {
                // The watch is copied and the lock released before libdbus is called, because it
                // may call AddWatch, RemoveWatch or ToggleWatch from there and they take the same
                // mutex.
                std::lock_guard<std::mutex> lock(mutex_);
                if (i >= watches_.size()) break;
                watch = watches_[i];
            }
            if (watch.Fd != fd || !watch.Enabled) continue;
            unsigned flags = 0;
            if ((revents & POLLIN) != 0) flags |= DBUS_WATCH_READABLE;
            if ((revents & POLLOUT) != 0) flags |= DBUS_WATCH_WRITABLE;
            if ((revents & POLLERR) != 0) flags |= DBUS_WATCH_ERROR;
            if ((revents & (POLLHUP | POLLNVAL)) != 0) flags |= DBUS_WATCH_HANGUP;
            // Keeps what this watch asked for, plus errors and hang-ups. When a socket is both
            // readable and writable, its read watch gets just the readable flag and its write
            // watch just the writable one.
            flags &= watch.Flags | DBUS_WATCH_ERROR | DBUS_WATCH_HANGUP;
            if (flags != 0) dbus_watch_handle(watch.Handle, flags);
        }
    }
    // Runs with an empty list too, when PostServe asked for it and the data already waits in
    // libdbus's queue.
    serve_();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        taskPending_ = false;
    }
    resumed_.notify_all();
}

}  // namespace host
