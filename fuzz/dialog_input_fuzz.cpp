// Any bytes as a user at the host's dialogs on the headless backend: the open-file dialog (on a
// folder of awkward names: a folder loop, a dangling link, a pipe, a name that is not UTF-8)
// and the message box, given typed text and paths, pastes, keys held and tapped, clicks, double
// clicks, drags, wheel turns, close requests and waits, each into the window in front, which may
// be a message box the dialog raised. The dialogs must stay inside their memory and end.
//
// The bytes pick a dialog and its request, then, each time the loop would wait, what the user
// does next and how. When the bytes are used up the session ends, which ends every dialog; a
// dialog that ends earlier (a file chosen, the box closed) is followed by the next one.

#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/backend/headless/headless_backend.h"
#include "host/dialogs/message_box.h"
#include "host/dialogs/open_file_dialog.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "host/ui/messages.h"
#include "tests/pack/style/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxText = 80;
constexpr std::int32_t kOutside = 20;  // clicks land this far outside a window too
constexpr std::uint32_t kMaxWaitMs = 1500;

constexpr std::array<std::uint32_t, 22> kKeys{host::VK_RETURN,
                                              host::VK_ESCAPE,
                                              host::VK_TAB,
                                              host::VK_BACK,
                                              host::VK_DELETE,
                                              host::VK_LEFT,
                                              host::VK_RIGHT,
                                              host::VK_UP,
                                              host::VK_DOWN,
                                              host::VK_HOME,
                                              host::VK_END,
                                              host::VK_PRIOR,
                                              host::VK_NEXT,
                                              host::VK_SPACE,
                                              host::VK_SHIFT,
                                              host::VK_CONTROL,
                                              host::VK_MENU,
                                              host::VK_INSERT,
                                              'A',
                                              'C',
                                              'V',
                                              'X'};

const std::array<const char*, 4> kFilters{
    "styles (*.tzs)|*.tzs",
    "styles (*.tzs)|*.tzs|all files (*.*)|*.*",
    "",
    "broken|",
};

// The folder the dialog starts in, made once for the whole run.
class Playground {
  public:
    Playground() {
        const fs::path& root = folder_.Path();
        for (const char* name :
             {"a.tzs", "B.TZS", "with space.tzs", "notes.txt", ".hidden.tzs", "sub/inner.tzs",
              "sub/deeper/x.tzs", "bad\xFF.tzs", "[brackets].tzs", "star*.tzs"}) {
            fs::create_directories((root / name).parent_path());
            TempFolder::Write((root / name).string(), "x");
        }
        fs::create_directory_symlink(root, root / "loop");
        fs::create_symlink(root / "missing.tzs", root / "dangling.tzs");
        mkfifo((root / "pipe.tzs").c_str(), 0600);
        fs::create_directories(Locked());
        fs::permissions(Locked(), fs::perms::none);
    }
    ~Playground() {
        std::error_code ignored;
        fs::permissions(Locked(), fs::perms::owner_all, ignored);  // so that it can go
    }
    Playground(const Playground&) = delete;
    Playground& operator=(const Playground&) = delete;

    static const std::string& Path() {
        static const Playground playground;
        static const std::string path = playground.folder_.Path().string();
        return path;
    }

  private:
    fs::path Locked() const { return folder_.Path() / "locked"; }

    TempFolder folder_;
};

// The backend whose user acts whenever the loop would wait: each wait draws the next action
// from the bytes.
class FuzzedUser : public host::HeadlessBackend {
  public:
    FuzzedUser(const std::uint8_t* data, std::size_t size, host::WindowId main)
        : input_(data, size), main_(main) {}

    FuzzedDataProvider& Input() { return input_; }
    bool Ended() const { return ended_; }

    std::optional<host::BackendEvent> WaitEvent(std::optional<std::uint64_t> deadline) override {
        if (std::optional<host::BackendEvent> queued = HeadlessBackend::WaitEvent(NowMs())) {
            return queued;
        }
        if (input_.remaining_bytes() == 0) {
            if (!ended_) EndSession();
            ended_ = true;
            return HeadlessBackend::WaitEvent(deadline);
        }
        Act();
        return HeadlessBackend::WaitEvent(NowMs());
    }

  private:
    host::WindowId Target() const {
        const host::WindowId front = FrontWindow();
        return front != 0 ? front : main_;
    }

    host::Point SomewhereIn(host::WindowId window) {
        const WindowState* state = Window(window);
        const std::int32_t width = state != nullptr ? state->ClientRect.Width() : 0;
        const std::int32_t height = state != nullptr ? state->ClientRect.Height() : 0;
        return host::Point{
            input_.ConsumeIntegralInRange<std::int32_t>(-kOutside, width + kOutside),
            input_.ConsumeIntegralInRange<std::int32_t>(-kOutside, height + kOutside)};
    }

    std::uint32_t AnyKey() {
        if (input_.ConsumeBool()) return input_.ConsumeIntegral<std::uint8_t>();
        return input_.PickValueInArray(kKeys);
    }

    void Click(host::WindowId window, host::Point at, std::int32_t button) {
        MovePointer(window, at.X, at.Y);
        PressButton(window, at.X, at.Y, button);
        ReleaseButton(window, at.X, at.Y, button);
    }

    void Paste(host::WindowId window) {
        SetClipboardText(input_.ConsumeRandomLengthString(kMaxText));
        KeyDown(window, host::VK_CONTROL);
        KeyDown(window, 'V');
        KeyUp(window, 'V');
        KeyUp(window, host::VK_CONTROL);
    }

    void Drag(host::WindowId window) {
        const host::Point from = SomewhereIn(window);
        const host::Point to = SomewhereIn(window);
        MovePointer(window, from.X, from.Y);
        PressButton(window, from.X, from.Y);
        MovePointer(window, to.X, to.Y);
        ReleaseButton(window, to.X, to.Y);
    }

    void Wheel(host::WindowId window) {
        host::BackendEvent event;
        event.EventType = host::BackendEvent::Type::Wheel;
        event.Window = window;
        const host::Point at = SomewhereIn(window);
        event.X = at.X;
        event.Y = at.Y;
        event.Delta = input_.ConsumeIntegralInRange<std::int32_t>(-3, 3) * 120;
        Inject(event);
    }

    void Act() {
        const host::WindowId window = Target();
        switch (input_.ConsumeIntegralInRange<std::int32_t>(0, 11)) {
            case 0:
                TypeText(window, input_.ConsumeRandomLengthString(kMaxText));
                break;
            case 1:
                TypeText(window,
                         Playground::Path() + "/" + input_.ConsumeRandomLengthString(kMaxText));
                break;
            case 2:
                Paste(window);
                break;
            case 3:
                KeyDown(window, AnyKey(), input_.ConsumeBool());
                break;
            case 4:
                KeyUp(window, AnyKey());
                break;
            case 5: {
                const std::uint32_t key = AnyKey();
                KeyDown(window, key);
                KeyUp(window, key);
                break;
            }
            case 6:
                Click(window, SomewhereIn(window),
                      input_.ConsumeIntegralInRange<std::int32_t>(1, 3));
                break;
            case 7: {
                const host::Point at = SomewhereIn(window);
                Click(window, at, 1);
                Click(window, at, 1);
                break;
            }
            case 8:
                Drag(window);
                break;
            case 9:
                Wheel(window);
                break;
            case 10:
                RequestClose(window);
                break;
            default:
                SetTime(NowMs() + input_.ConsumeIntegralInRange<std::uint32_t>(0, kMaxWaitMs));
                break;
        }
    }

    FuzzedDataProvider input_;
    host::WindowId main_;
    bool ended_ = false;
};

host::OpenFileRequest Request(FuzzedDataProvider& input, host::Form& owner) {
    host::OpenFileRequest request;
    request.Title = input.ConsumeBool() ? "" : "Load Style";
    request.Filter = input.PickValueInArray(kFilters);
    request.InitialFolder = input.ConsumeBool() ? Playground::Path() : Playground::Path() + "/sub";
    request.Owner = input.ConsumeBool() ? &owner : nullptr;
    request.FileMustExist = input.ConsumeBool();
    request.PathMustExist = input.ConsumeBool();
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The main form's window is the first the backend makes.
    FuzzedUser backend(data, size, 1);
    host::Application app(backend, "Dialog fuzz");
    host::Form& main = app.NewForm("Main");
    main.SetClientSize(400, 300);
    main.Show();
    FuzzedDataProvider& input = backend.Input();
    while (!backend.Ended()) {
        if (input.ConsumeBool()) {
            host::ShowMessageBox(app, &main, input.ConsumeRandomLengthString(4 * kMaxText));
        } else {
            host::RunOpenFileDialog(app, Request(input, main));
        }
        if (input.remaining_bytes() == 0) break;
    }
    return 0;
}
