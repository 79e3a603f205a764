/*
 * Moves the hover and press levels of a control's record a fixed amount per timer tick and
 * invalidates the control after each. Input code chooses the targets in AnimFlags and the step in
 * AnimStep, then calls RestartFadeTimer, which arms the timer or, with motion reduced, jumps to
 * the end. The steps stop the timer themselves once their levels have arrived.
 */
#include "pack/input/fade.h"

#include <algorithm>
#include <array>

#include "host/ui/motion.h"
#include "host/ui/window_api.h"
#include "pack/core/control_data.h"
#include "pack/input/input_handler.h"

namespace zova {

namespace {

// Timer 1 intervals in milliseconds, indexed by AnimSpeed, slowest first.
constexpr std::array<std::uint32_t, 4> kFadeIntervals = {40, 20, 12, 8};

// Both steps divide 100 evenly, so a climb from 0 lands exactly on it. The additions are not
// clamped: a press step of 30 would paint one tick at 120.
constexpr std::int32_t kHoverStep = 10;
constexpr std::int32_t kPressStep = 25;
constexpr std::int32_t kFullLevel = 100;
// The lowest hover level: a fade-out that still undoes a press dips below 0, but never further
// than this, so that quick presses away from the pointer cannot pile up a delay before the hot
// look returns.
constexpr std::int32_t kLowestHoverLevel = -30;

void StopFadeTimer(host::Control& control) {
    host::KillTimer(control.GetHandle(), kFadeTimerId);
}

// Where the record's step would end the fade, reached at once.
void FinishFade(host::Control& control, TzControlData& data) {
    constexpr std::uint8_t kPressing = kAnimHover | kAnimPress;
    if (data.AnimStep == FadeOutStep) {
        data.HoverLevel = 0;
        data.PressLevel = 0;
    } else if ((data.AnimFlags & kPressing) == kPressing) {
        // HoverLevel stays as it is, since FadeInStep does not move it either while both targets
        // are set.
        data.PressLevel = kFullLevel;
    } else {
        data.PressLevel = 0;
        data.HoverLevel = kFullLevel;
    }
    control.Invalidate();
}

}  // namespace

std::uint32_t FadeInterval(std::uint8_t speed) {
    return kFadeIntervals[std::min<std::size_t>(speed, kFadeIntervals.size() - 1)];
}

void RestartFadeTimer(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    // Comes before the motion check, so that a timer already running also ends when the fade is
    // finished at once.
    StopFadeTimer(control);
    if (host::MotionReduced()) {
        FinishFade(control, *data);
        return;
    }
    host::SetTimer(control.GetHandle(), kFadeTimerId, FadeInterval(data->AnimSpeed));
}

void FadeInStep(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    constexpr std::uint8_t kPressing = kAnimHover | kAnimPress;
    if ((data->AnimFlags & kPressing) == kPressing) {
        if (data->PressLevel < kFullLevel) {
            data->PressLevel += kPressStep;
        } else {
            data->PressLevel = kFullLevel;
            StopFadeTimer(control);
        }
    } else {
        if (data->PressLevel > 0) data->PressLevel -= kPressStep;
        data->HoverLevel =
            data->HoverLevel < kFullLevel ? data->HoverLevel + kHoverStep : kFullLevel;
        // Both levels must have arrived: a release at hover 100 and press 100 runs on through 75,
        // 50 and 25, and stops at 0.
        if (data->PressLevel <= 0 && data->HoverLevel >= kFullLevel) StopFadeTimer(control);
    }
    control.Invalidate();
}

void FadeOutStep(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    if (data->PressLevel > 0) data->PressLevel -= kPressStep;
    // Tests the press level just lowered: hover 0 with press 25 ends in this same tick.
    if (data->HoverLevel > 0 || data->PressLevel > 0) {
        data->HoverLevel = std::max(data->HoverLevel - kHoverStep, kLowestHoverLevel);
    } else {
        data->HoverLevel = 0;
        data->PressLevel = 0;
        StopFadeTimer(control);
    }
    control.Invalidate();
}

void KillTimers(host::Control& control) {
    host::KillTimer(control.GetHandle(), kFadeTimerId);
    host::KillTimer(control.GetHandle(), kDoubleClickTimerId);
}

}  // namespace zova

using namespace zova;

// Defined outside the namespace because fade.h declares it at global scope.
void SetAnimSpeed(host::Control& control, std::uint8_t speed) {
    if (TzControlData* data = GetControlData(control)) data->AnimSpeed = speed;
}
