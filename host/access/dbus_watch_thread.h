#pragma once
// Serves a libdbus connection from the application's loop without polling.
//
// The loop waits in the backend (SDL's wait cannot watch a descriptor), so a thread of our own
// blocks in poll() on the connection's descriptors. When one is ready it hands the loop a task
// through the application's mailbox and sleeps until that task has run, so a descriptor that
// stays readable until the loop reads it never makes the thread spin. The task lets libdbus
// read and write and then calls serve(). libdbus itself is only ever called on the loop's
// thread (the watch callbacks note each watch's descriptor, flags and state under a lock); the
// thread touches nothing but those numbers. At rest both sleep: no wake-ups.
//
// A connection whose incoming queue fills outside a wait (a blocking call, a write that read)
// also gets a serve task, through libdbus's dispatch-status callback where libdbus calls it, and
// ServeSoon where it does not.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <dbus/dbus.h>

#include "host/ui/loop_mailbox.h"

namespace host {

class DBusWatchThread {
  public:
    // False (the object unusable) when libdbus refuses the watch functions or no wake
    // descriptor can be made.
    DBusWatchThread(DBusConnection* connection, std::shared_ptr<LoopMailbox> mailbox,
                    std::function<void()> serve);
    ~DBusWatchThread();  // stops the thread; call before the connection closes
    DBusWatchThread(const DBusWatchThread&) = delete;
    DBusWatchThread& operator=(const DBusWatchThread&) = delete;

    bool Started() const { return thread_.joinable(); }
    // The loop's thread: serve() runs again soon, from a task of its own (for what libdbus read
    // into its queue outside a wait, where no descriptor will show it).
    void ServeSoon() { PostServe(); }

  private:
    static dbus_bool_t AddWatch(DBusWatch* watch, void* self);
    static void RemoveWatch(DBusWatch* watch, void* self);
    static void ToggleWatch(DBusWatch* watch, void* self);
    static void DispatchStatus(DBusConnection*, DBusDispatchStatus status, void* self);

    void Run();
    void Kick();
    // On the loop's thread: lets libdbus handle what poll saw, then serves.
    void Handle(const std::vector<std::pair<int, short>>& ready);
    void PostServe();

    DBusConnection* connection_;
    std::shared_ptr<LoopMailbox> mailbox_;
    std::function<void()> serve_;
    int wakeFd_ = -1;

    std::mutex mutex_;
    std::condition_variable resumed_;
    // What libdbus said of each watch, noted on the loop's thread when it said it, so the
    // thread reads plain numbers and never libdbus's objects.
    struct Watch {
        DBusWatch* Handle;
        int Fd;
        unsigned Flags;
        bool Enabled;
    };
    std::vector<Watch> watches_;  // guarded by mutex_
    bool taskPending_ = false;    // guarded by mutex_: a task is posted and has not run
    bool servePending_ = false;   // loop thread only
    bool stopping_ = false;       // guarded by mutex_
    // Shared with posted tasks, so a task that runs after this object is gone does nothing.
    std::shared_ptr<DBusWatchThread*> alive_;
    std::thread thread_;
};

}  // namespace host
