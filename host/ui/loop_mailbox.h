#pragma once
// Work handed to the loop's thread from other threads (a file watch, a worker).
//
// The loop runs on one thread and nothing in the window system is locked; a thread that has
// something for it posts a task here instead. Posting wakes the loop through the backend
// (Backend::Wake), and the loop runs the tasks on its own thread, in the order they were posted,
// at every pass it makes, whatever woke it: a wake that the system lost (a full event queue)
// delays a task only until the next event of any kind. The application closes its mailbox when
// it ends: later posts are refused and tasks not yet run are dropped, so a thread holding the
// mailbox (it is shared) never reaches a backend or an application that is gone.

#include <functional>
#include <mutex>
#include <vector>

#include "host/gfx/public_api.h"
#include "host/ui/backend.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The mailbox, as the top of this file describes.
class LoopMailbox {
  public:
    // A mailbox that wakes the loop of backend.
    explicit LoopMailbox(Backend& backend) : backend_(&backend) {}
    LoopMailbox(const LoopMailbox&) = delete;
    LoopMailbox& operator=(const LoopMailbox&) = delete;

    // Any thread: queues task for the loop's thread and wakes the loop. False, with nothing
    // queued, once the mailbox is closed.
    bool Post(std::function<void()> task);

    // The loop's thread: runs the tasks posted so far (those they post wait for the next pass);
    // true when there were any.
    bool RunPosted();
    // The loop's thread, when the application ends.
    void Close();

  private:
    std::mutex mutex_;
    Backend* backend_;                          // null once closed; guarded by mutex_
    std::vector<std::function<void()>> tasks_;  // guarded by mutex_
};

}  // namespace host

ZOVA_PUBLIC_END
