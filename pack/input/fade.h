#pragma once
// The fade between a control's normal, hot and pressed looks, moved by timer 1.
//
// Interval of timer 1 by AnimSpeed: 0 -> 40 ms, 1 -> 20 ms, 2 -> 12 ms, 3 and above -> 8 ms
// (a speed above 3 is stored as given and uses the fastest interval).

#include <cstdint>

#include "host/ui/control.h"

// Kills timer 1 of the control's window and sets it again at the control's interval.
void RestartFadeTimer(host::Control& control);
// The two steps one tick of timer 1 runs (the record's AnimStep holds one of them).
void FadeInStep(host::Control& control);
void FadeOutStep(host::Control& control);
// Stores the speed; a running timer keeps its interval until the next restart.
void SetAnimSpeed(host::Control& control, std::uint8_t speed);
// Kills timers 1 and 2 of the control's window.
void KillTimers(host::Control& control);
// The interval of timer 1 for a speed.
std::uint32_t FadeInterval(std::uint8_t speed);
