#pragma once
// Interrupt and terminate signals that end a program with real windows at any point.
//
// SDL would turn either signal into a quit event for the loop to read, but a program blocked in
// a call to its display never reads it: connecting to a server that does not answer, or waiting
// for a frozen one while its windows are torn down. While a watch lives it takes SIGINT and
// SIGTERM itself (SDL is told to leave them alone):
//   - while connecting (until Running): a signal ends the process at once, writing the watch's
//     sentence on the standard error, with status 1; a display probe's child process
//     (ChildToEndWithSignal) is ended first.
//   - once running: a signal ends the session (an SDL_QUIT event, which the loop turns into the
//     end of the application). If the process still lives kEndLimit later, or at a second
//     signal, the display is taken not to answer and the process ends without the teardown,
//     saying so on the standard error, with status 1.
// Messages are written as "<program>: <sentence>" on a line of their own.

#include <sys/types.h>

#include <chrono>
#include <string>

namespace host {

inline constexpr std::chrono::seconds kEndLimit{3};

class SignalWatch {
  public:
    // Made before anything touches the display or the session bus. One watch at a time.
    explicit SignalWatch(const std::string& connectingSentence);
    // Puts back the handlers that were there before.
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // The display is connected: signals end the session from now on.
    void Running();
    // SDL is about to stop: a signal from now on no longer ends the session (there is none),
    // but the time limit still holds until the watch goes.
    void Closing();
};

// A child process that a signal while connecting must not leave behind (0: none).
void ChildToEndWithSignal(pid_t child);

}  // namespace host
