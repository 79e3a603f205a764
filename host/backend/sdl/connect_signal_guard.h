#pragma once
// Interrupt and terminate signals that work while the program connects to its display.
//
// SDL's handlers for SIGINT and SIGTERM only queue a quit event for the loop to read. Before the
// loop runs nobody reads it, so a program stuck in connecting to a display that does not answer
// would ignore both signals. While a guard lives, either signal ends the process at once: it
// writes the guard's sentence on the standard error and exits with status 1.

#include <string>

namespace host {

class ConnectSignalGuard {
  public:
    // The sentence is written as "<program>: <sentence>" on its own line. One guard at a time.
    explicit ConnectSignalGuard(const std::string& sentence);
    // Puts back the handlers that were there before (SDL's, once its events run).
    ~ConnectSignalGuard();
    ConnectSignalGuard(const ConnectSignalGuard&) = delete;
    ConnectSignalGuard& operator=(const ConnectSignalGuard&) = delete;
};

}  // namespace host
