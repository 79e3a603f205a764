#include "pack/style/style_follow.h"

#include <atomic>
#include <filesystem>

#include "host/system/name_follow.h"
#include "host/ui/application.h"
#include "pack/style/style_file.h"
#include "pack/style/style_file_fields.h"

namespace zova {

namespace {

// Why fileName did not load into style, or nothing when it did.
std::string WhyNotLoaded(TzStyle& style, const std::string& fileName) {
    const std::optional<std::string> text = ReadStyleFileText(fileName);
    if (!text) {
        std::error_code error;
        if (!std::filesystem::exists(fileName, error)) return "'" + fileName + "' does not exist";
        return "'" + fileName + "' did not load: not a readable regular file of at most " +
               std::to_string(kMaxStyleFileBytes) + " bytes";
    }
    if (!TextToStyle(style, *text)) {
        return "'" + fileName + "' did not load: it holds " + std::to_string(text->size()) +
               " characters, fewer than the " + std::to_string(kStyleFixedLength) + " of a style";
    }
    return {};
}

}  // namespace

struct TzStyleFollow::Reload {
    TzStyle* Style;
    std::string FileName;
    std::function<void()> OnReload;
    std::function<void(const std::string&)> OnProblem;
    // A reload is posted and has not started yet; changes meanwhile need no other.
    std::atomic<bool> Queued = false;
    // On the loop's thread: what the watch and the last load had to say.
    std::string WatchProblem;
    std::string LoadProblem;
    std::string Told;

    std::string Problem() const {
        if (WatchProblem.empty() || LoadProblem.empty()) return WatchProblem + LoadProblem;
        return WatchProblem + "; " + LoadProblem;
    }

    // Tells the program when the problem changed.
    void Tell() {
        std::string problem = Problem();
        if (problem == Told) return;
        Told = std::move(problem);
        if (OnProblem) OnProblem(Told);
    }

    // On the loop's thread. Queued is cleared before the file is read, so a save from then on
    // asks for another reload and the last save is always read.
    void Run() {
        Queued = false;
        LoadProblem = WhyNotLoaded(*Style, FileName);
        Tell();
        if (!LoadProblem.empty()) return;
        ApplyStyleChanges(*Style);
        if (OnReload) OnReload();
    }
};

TzStyleFollow::TzStyleFollow(std::shared_ptr<Reload> reload,
                             std::unique_ptr<host::NameFollow> watch)
    : reload_(std::move(reload)), watch_(std::move(watch)) {}

TzStyleFollow::~TzStyleFollow() {
    watch_.reset();
}

namespace {

using Reload = TzStyleFollow::Reload;

// Runs step on the loop's thread with the follow's state, if the follow still lives then.
void OnLoop(const std::shared_ptr<Reload>& reload, host::LoopMailbox& mailbox,
            std::function<void(Reload&)> step) {
    std::weak_ptr<Reload> later = reload;
    mailbox.Post([later, step = std::move(step)] {
        if (const std::shared_ptr<Reload> live = later.lock()) step(*live);
    });
}

// On the follow's thread: asks the loop for one reload, and passes troubles on.
host::NameFollowCallbacks AskTheLoop(const std::shared_ptr<Reload>& reload,
                                     std::shared_ptr<host::LoopMailbox> mailbox) {
    std::weak_ptr<Reload> weak = reload;
    return {
        [weak, mailbox] {
            const std::shared_ptr<Reload> live = weak.lock();
            if (!live || live->Queued.exchange(true)) return;
            OnLoop(live, *mailbox, [](Reload& r) { r.Run(); });
        },
        [weak, mailbox](const std::string& trouble) {
            const std::shared_ptr<Reload> live = weak.lock();
            if (!live) return;
            OnLoop(live, *mailbox, [trouble](Reload& r) {
                r.WatchProblem = trouble;
                r.Tell();
            });
        },
    };
}

}  // namespace

bool FollowStyleFile(TzStyle& style, const std::string& fileName, std::function<void()> onReload,
                     std::function<void(const std::string& problem)> onProblem) {
    StopFollowingStyleFile(style);
    host::Application* app = host::Application::Current();
    if (app == nullptr) return false;
    auto reload = std::make_shared<Reload>();
    reload->Style = &style;
    // A later change of the working folder must not move the file.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    reload->FileName = error ? fileName : absolute.string();
    reload->OnReload = std::move(onReload);
    reload->OnProblem = std::move(onProblem);
    std::unique_ptr<host::NameFollow> watch =
        host::FollowName(reload->FileName, AskTheLoop(reload, app->Mailbox()));
    if (!watch) return false;
    reload->WatchProblem = watch->Trouble();
    style.Follow = std::make_unique<TzStyleFollow>(reload, std::move(watch));
    reload->Run();
    return true;
}

void StopFollowingStyleFile(TzStyle& style) {
    style.Follow.reset();
}

std::string StyleFollowProblem(const TzStyle& style) {
    return style.Follow ? style.Follow->State().Problem() : std::string();
}

}  // namespace zova
