#pragma once
// What both engines of name_follow.h share: the thread, the stop signal, the trouble report.

#include <poll.h>

#include <chrono>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "host/system/name_follow.h"

namespace host {

class FollowThread : public NameFollow {
  public:
    ~FollowThread() override;  // Stop must have been called by the engine's destructor
    std::string Trouble() const override;

  protected:
    explicit FollowThread(NameFollowCallbacks callbacks);
    // Whether the stop signal could be made; an engine launches no thread without it.
    bool Ready() const { return stopFd_ >= 0; }

    // Runs body on a new thread; false when no thread can be made.
    template <class Body>
    bool Launch(Body body) {
        try {
            thread_ = std::thread(body);
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }
    // Ends the thread and waits for it.
    void Stop();

    // Waits until fd (when not -1) can be read, the timeout passes (negative: none) or Stop is
    // called. Returns the fd's poll events, 0 on a timeout, or -1 once the follow must end.
    int Wait(int fd, std::chrono::milliseconds timeout);

    void ReportChange() const;
    void ReportTrouble(const std::string& trouble);

  private:
    NameFollowCallbacks callbacks_;
    int stopFd_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string trouble_;
};

}  // namespace host
