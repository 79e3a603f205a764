#include "host/ui/loop_mailbox.h"

#include <utility>

namespace host {

// The backend is woken under the lock, so that Close cannot end the application in between.
bool LoopMailbox::Post(std::function<void()> task) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (backend_ == nullptr) return false;
    tasks_.push_back(std::move(task));
    backend_->Wake();
    return true;
}

bool LoopMailbox::RunPosted() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        tasks.swap(tasks_);
    }
    for (const std::function<void()>& task : tasks) task();
    return !tasks.empty();
}

void LoopMailbox::Close() {
    std::vector<std::function<void()>> dropped;
    const std::lock_guard<std::mutex> lock(mutex_);
    backend_ = nullptr;
    dropped.swap(tasks_);
}

}  // namespace host
