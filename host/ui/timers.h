#pragma once
// Window timers, per window and id, on the backend's clock.
//
// Each timer is due one interval after it was set or last ticked. When it is due the loop
// queues one WM_TIMER tick and re-arms it a full interval later; while that tick waits in the
// queue no second one is queued (a late loop sees one tick, not a burst). Setting a timer again
// replaces it: a new full interval starts and a tick it had queued is dropped, as is the tick
// of a killed timer.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "host/ui/message_queue.h"
#include "host/ui/messages.h"

namespace host {

class TimerTable {
  public:
    void Set(Handle window, std::uint32_t id, std::uint32_t intervalMs, std::uint64_t nowMs);
    bool Kill(Handle window, std::uint32_t id);
    void KillAll(Handle window);
    bool Running(Handle window, std::uint32_t id) const;
    bool Empty() const { return timers_.empty(); }

    std::optional<std::uint64_t> NextDeadline() const;
    // Queues a tick for every due timer without one queued, earliest first; true when any was.
    bool QueueDueTicks(std::uint64_t nowMs, MessageQueue& queue);
    // A queued tick reached the front: true when it belongs to the running timer (which then
    // has no tick queued any more), false when it is stale and must be dropped.
    bool TakeTick(Handle window, std::uint32_t id, std::uint64_t generation);

  private:
    struct Timer {
        std::uint32_t IntervalMs = 1;
        std::uint64_t DueMs = 0;
        std::uint64_t Generation = 0;  // also orders timers due at the same time
        bool TickQueued = false;
    };
    using Key = std::pair<Handle, std::uint32_t>;
    std::map<Key, Timer> timers_;
    std::uint64_t nextGeneration_ = 1;
};

}  // namespace host
