/*
 * Holds the timers of all windows in a map ordered by window and id, and turns the due ones into
 * queued WM_TIMER messages. Each tick carries the generation of the timer that made it, and
 * TakeTick compares it when the tick leaves the queue. The table reads no clock itself: callers
 * pass the time in, and SetTimer takes it from the platform.
 */
#include "host/ui/timers.h"

#include <algorithm>
#include <vector>

#include "host/ui/application_state.h"
#include "host/ui/window_api.h"

namespace host {

void TimerTable::Set(Handle window, std::uint32_t id, std::uint32_t intervalMs,
                     std::uint64_t nowMs) {
    const std::uint32_t interval = std::max<std::uint32_t>(intervalMs, 1);
    // The new generation is what makes a tick queued by the replaced timer stale.
    timers_[Key{window, id}] = Timer{interval, nowMs + interval, nextGeneration_++, false};
}

bool TimerTable::Kill(Handle window, std::uint32_t id) {
    return timers_.erase(Key{window, id}) > 0;
}

void TimerTable::KillAll(Handle window) {
    // Keys sort by window first, so a window's timers form one run that starts at id 0 or just
    // after.
    const auto first = timers_.lower_bound(Key{window, 0});
    auto last = first;
    while (last != timers_.end() && last->first.first == window) ++last;
    timers_.erase(first, last);
}

bool TimerTable::Running(Handle window, std::uint32_t id) const {
    return timers_.contains(Key{window, id});
}

std::optional<std::uint64_t> TimerTable::NextDeadline() const {
    std::optional<std::uint64_t> earliest;
    for (const auto& [key, timer] : timers_) {
        if (!earliest || timer.DueMs < *earliest) earliest = timer.DueMs;
    }
    return earliest;
}

bool TimerTable::QueueDueTicks(std::uint64_t nowMs, MessageQueue& queue) {
    // The pointers stay valid because nothing is added to or erased from the map before they are
    // used.
    std::vector<std::pair<Key, Timer*>> due;
    for (auto& [key, timer] : timers_) {
        if (timer.DueMs <= nowMs) due.emplace_back(key, &timer);
    }
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.second->DueMs != b.second->DueMs ? a.second->DueMs < b.second->DueMs
                                                  : a.second->Generation < b.second->Generation;
    });
    bool queued = false;
    for (auto& [key, timer] : due) {
        // Counted from now, not from the missed deadline: a 100 ms timer due at 1000 but seen at
        // 1350 is next due at 1450. This happens even while a tick is waiting, or NextDeadline
        // would stay in the past.
        timer->DueMs = nowMs + timer->IntervalMs;
        if (timer->TickQueued) continue;
        timer->TickQueued = true;
        queue.Post(QueuedMessage{Message{key.first, WM_TIMER, key.second, 0}, timer->Generation});
        queued = true;
    }
    return queued;
}

bool TimerTable::TakeTick(Handle window, std::uint32_t id, std::uint64_t generation) {
    const auto found = timers_.find(Key{window, id});
    if (found == timers_.end() || found->second.Generation != generation) return false;
    found->second.TickQueued = false;
    return true;
}

bool SetTimer(Handle window, std::uint32_t id, std::uint32_t intervalMs) {
    ApplicationState* state = CurrentState();
    if (state == nullptr || ControlFromHandle(window) == nullptr) return false;
    state->Timers.Set(window, id, intervalMs, state->Platform.NowMs());
    return true;
}

bool KillTimer(Handle window, std::uint32_t id) {
    ApplicationState* state = CurrentState();
    return state != nullptr && state->Timers.Kill(window, id);
}

bool TimerRunning(Handle window, std::uint32_t id) {
    ApplicationState* state = CurrentState();
    return state != nullptr && state->Timers.Running(window, id);
}

}  // namespace host
