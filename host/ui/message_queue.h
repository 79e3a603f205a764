#pragma once
// The queue of posted messages and timer ticks, served first-in first-out by the loop.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "host/ui/messages.h"

namespace host {

struct QueuedMessage {
    Message Posted;
    // For a timer tick: the generation of the timer that queued it (timers.h), so that a tick
    // of a timer killed or restarted since is dropped. 0 for a message from PostMessage.
    std::uint64_t TimerGeneration = 0;
};

class MessageQueue {
  public:
    void Post(const QueuedMessage& message) { queue_.push_back(message); }
    std::optional<QueuedMessage> Pop();
    std::size_t Size() const { return queue_.size(); }
    bool Empty() const { return queue_.empty(); }

  private:
    std::deque<QueuedMessage> queue_;
};

}  // namespace host
