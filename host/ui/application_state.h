#pragma once
// The GUI state of the running application: the queue, the timers, the key state, the input
// router and the controls waiting to be freed. One exists per Application; the free functions
// of window_api.h reach it through CurrentState().

#include <cstdint>
#include <memory>
#include <vector>

#include "host/ui/backend.h"
#include "host/ui/control.h"
#include "host/ui/input_router.h"
#include "host/ui/keyboard_state.h"
#include "host/ui/message_queue.h"
#include "host/ui/timers.h"

namespace host {

struct ApplicationState {
    explicit ApplicationState(Backend& platform) : Platform(platform) {}

    Backend& Platform;
    MessageQueue Queue;
    TimerTable Timers;
    KeyboardState Keys;
    InputRouter Input;
    // Destroyed controls (with their subtrees) and forms, freed at the top of the outermost
    // loop, when no handler can be running on them any more.
    std::vector<std::unique_ptr<Control>> Graveyard;
    // Messages being dispatched right now; the graveyard is emptied only at 0.
    std::int32_t DispatchDepth = 0;
    // Paint messages being served; a form re-makes its back buffer only outside them.
    std::int32_t PaintDepth = 0;
};

// The state of Application::Current(), or nullptr when no application exists.
ApplicationState* CurrentState();

// One level of a depth counter (DispatchDepth, PaintDepth) for as long as it lives; nothing
// when there is no state.
struct DepthScope {
    DepthScope(ApplicationState* state, std::int32_t ApplicationState::*depth)
        : State(state), Depth(depth) {
        if (State != nullptr) ++(State->*Depth);
    }
    ~DepthScope() {
        if (State != nullptr) --(State->*Depth);
    }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    ApplicationState* State;
    std::int32_t ApplicationState::*Depth;
};

}  // namespace host
