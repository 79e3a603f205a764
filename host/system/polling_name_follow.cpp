#include "host/system/polling_name_follow.h"

#include "host/system/follow_thread.h"
#include "host/system/name_status.h"

namespace host {

namespace {

class PollingNameFollow final : public FollowThread {
  public:
    PollingNameFollow(std::string fileName, NameFollowCallbacks callbacks)
        : FollowThread(std::move(callbacks)),
          fileName_(std::move(fileName)),
          status_(ReadNameStatus(fileName_)) {
        ReportTrouble(status_.Loop ? LoopTrouble(fileName_) : "");
    }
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
            ReportTrouble(status_.Loop ? LoopTrouble(fileName_) : "");
            if (status_.TargetExists()) ReportChange();
        }
    }

    const std::string fileName_;
    NameStatus status_;
};

}  // namespace

std::unique_ptr<NameFollow> StartPollingFollow(const std::string& fileName,
                                               NameFollowCallbacks callbacks) {
    auto follow = std::make_unique<PollingNameFollow>(fileName, std::move(callbacks));
    if (!follow->Start()) return nullptr;
    return follow;
}

}  // namespace host
