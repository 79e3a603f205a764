#pragma once
// The fade between a control's normal, hot and pressed looks, moved by timer 1.
//
// Interval of timer 1 by AnimSpeed: 0 -> 40 ms, 1 -> 20 ms, 2 -> 12 ms, 3 and above -> 8 ms
// (a speed above 3 is stored as given and uses the fastest interval).
//
// One tick of each step (H = HoverLevel, P = PressLevel), then the control is invalidated:
//   FadeInStep, hover and press targets both set   P < 100: P += 25; else P = 100, timer stops
//   FadeInStep, otherwise                          P > 0: P -= 25; H < 100: H += 10, else
//                                                  H = 100; stops once P <= 0 and H >= 100
//   FadeOutStep                                    P > 0: P -= 25; then H > 0 or P > 0:
//                                                  H -= 10, not below -30; else H = P = 0,
//                                                  timer stops
// From rest: hover in 10 ticks (H 10..100); press 4 ticks (P 25..100) and a fifth that stops;
// leave from (100, 0) 11 ticks; fade-out from (0, 100): H -10, -20, -30 while P falls, then
// both 0. H can go below 0 on the way (to -30 at most, however often quick presses interrupt
// the fade-out); painters show nothing of the hot look then.
//
// With motion reduced (host/ui/motion.h) no timer starts: the levels jump to where the step
// would end (FadeInStep pressing: P = 100; FadeInStep: H = 100, P = 0; FadeOutStep: both 0) and
// the control is painted once.

#include <cstdint>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

// Kills timer 1 of the control's window and sets it again at the control's interval, so the
// next tick comes one full interval from now; with motion reduced, ends the fade at once.
void RestartFadeTimer(host::Control& control);
// The two steps one tick of timer 1 runs (the record's AnimStep holds one of them).
void FadeInStep(host::Control& control);
void FadeOutStep(host::Control& control);

}  // namespace zova

// Stores the speed; a running timer keeps its interval until the next restart.
void SetAnimSpeed(host::Control& control, std::uint8_t speed);

namespace zova {

// Kills timers 1 and 2 of the control's window.
void KillTimers(host::Control& control);
// The interval of timer 1 for a speed.
std::uint32_t FadeInterval(std::uint8_t speed);

}  // namespace zova

ZOVA_PUBLIC_END
