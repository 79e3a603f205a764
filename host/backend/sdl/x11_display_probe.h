#pragma once
// Whether the X server named by DISPLAY answers, asked with a time limit.
//
// Xlib waits without end for the server's answer to a new connection, and a stopped or hung
// server never gives one: a program would hang at start-up. The probe connects from a child
// process and gives up waiting when the time is up; the child is then ended and reaped, so
// nothing of the probe is left behind (no process, no blocked thread, no Xlib state shared with
// the program's own connection). While it runs, a signal that ends the program ends the child
// too (signal_watch.h).

#include <chrono>

namespace host {

enum class DisplayAnswer {
    Answered,  // the server accepted the connection (or there is no Xlib to ask with)
    Refused,   // no server there, or it turned the connection down
    Silent,    // no answer within the time limit
};

DisplayAnswer ProbeX11Display(std::chrono::milliseconds timeLimit);

}  // namespace host
