/*
 * Follows a name by reading its status on a thread and comparing it with the last one seen. The
 * constructor takes the first snapshot and tells the trouble before Start launches Run, so changes
 * count from construction on.
 */
#include "host/system/polling_name_follow.h"

#include "host/system/follow_thread.h"
#include "host/system/name_status.h"

namespace host {

namespace {

class PollingNameFollow final : public FollowThread {
  public:
    PollingNameFollow(std::string fileName, NameFollowCallbacks callbacks, std::string standing)
        : FollowThread(std::move(callbacks)),
          fileName_(std::move(fileName)),
          standing_(std::move(standing)),
          status_(ReadNameStatus(fileName_)) {
        Say();
    }
    // Stop has to come here: Run uses fileName_ and status_, which are gone before the base's
    // destructor runs.
    ~PollingNameFollow() override { Stop(); }

    bool Start() {
        return Ready() && Launch([this] { Run(); });
    }

  private:
    void Run() {
        while (Wait(-1, kPollInterval) == 0) {
            NameStatus now = ReadNameStatus(fileName_);
            if (now == status_) continue;
            status_ = std::move(now);
            Say();
            // A deletion is stored in status_ without a report, so the file made again differs
            // from it and is reported.
            if (status_.TargetExists()) ReportChange();
        }
    }

    // The standing trouble and, while the chain loops, the loop.
    void Say() {
        const std::string loop = status_.Loop ? LoopTrouble(fileName_) : "";
        // With "A" standing and a loop "B" this gives "A; B"; when either is empty, joining them
        // leaves the other alone.
        ReportTrouble(standing_.empty() || loop.empty() ? standing_ + loop
                                                        : standing_ + "; " + loop);
    }

    const std::string fileName_;
    const std::string standing_;
    NameStatus status_;
};

}  // namespace

std::unique_ptr<NameFollow> StartPollingFollow(const std::string& fileName,
                                               NameFollowCallbacks callbacks,
                                               std::string standingTrouble) {
    auto follow = std::make_unique<PollingNameFollow>(fileName, std::move(callbacks),
                                                      std::move(standingTrouble));
    if (!follow->Start()) return nullptr;
    return follow;
}

}  // namespace host
