#include "pack/style/style_follow.h"

#include <atomic>
#include <filesystem>

#include "host/ui/application.h"
#include "pack/style/file_name_watch.h"
#include "pack/style/style_file.h"

namespace zova {

struct TzStyleFollow::Reload {
    TzStyle* Style;
    std::string FileName;
    std::function<void()> OnReload;
    // A reload is posted and has not started yet; changes meanwhile need no other.
    std::atomic<bool> Queued = false;

    // On the loop's thread. Queued is cleared before the file is read, so a save from then on
    // asks for another reload and the last save is always read.
    void Run() {
        Queued = false;
        if (!SaveLoadStyle(*Style, FileName, false)) return;
        ApplyStyleChanges(*Style);
        if (OnReload) OnReload();
    }
};

TzStyleFollow::TzStyleFollow(std::shared_ptr<Reload> reload, std::unique_ptr<FileNameWatch> watch)
    : reload_(std::move(reload)), watch_(std::move(watch)) {}

TzStyleFollow::~TzStyleFollow() {
    watch_.reset();
}

namespace {

// On the watching thread: asks the loop for one reload. A reload still waiting in the mailbox
// when the follow ends finds its state gone and does nothing.
std::function<void()> AskForReload(std::shared_ptr<TzStyleFollow::Reload> reload,
                                   std::shared_ptr<host::LoopMailbox> mailbox) {
    return [reload, mailbox] {
        if (reload->Queued.exchange(true)) return;
        std::weak_ptr<TzStyleFollow::Reload> later = reload;
        mailbox->Post([later] {
            if (const std::shared_ptr<TzStyleFollow::Reload> live = later.lock()) live->Run();
        });
    };
}

}  // namespace

bool FollowStyleFile(TzStyle& style, const std::string& fileName, std::function<void()> onReload) {
    StopFollowingStyleFile(style);
    host::Application* app = host::Application::Current();
    if (app == nullptr) return false;
    auto reload = std::make_shared<TzStyleFollow::Reload>();
    reload->Style = &style;
    // A later change of the working folder must not move the file.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    reload->FileName = error ? fileName : absolute.string();
    reload->OnReload = std::move(onReload);
    std::unique_ptr<FileNameWatch> watch =
        FileNameWatch::Start(reload->FileName, AskForReload(reload, app->Mailbox()));
    if (!watch) return false;
    style.Follow = std::make_unique<TzStyleFollow>(reload, std::move(watch));
    reload->Run();
    return true;
}

void StopFollowingStyleFile(TzStyle& style) {
    style.Follow.reset();
}

}  // namespace zova
