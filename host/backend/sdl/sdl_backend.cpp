/*
 * Hands window calls to the SdlWindow with the given id and turns SDL's event queue into events
 * for the host. WaitEvent takes one SDL event at a time and passes it to Serve, which handles some
 * itself, drops others and translates the rest; the loop goes on until one is left for the host or
 * the wait ends. Because window ids are SDL's own, the id in an event leads straight to its window
 * through Find. Windows are created at scale_, and window events are converted back by the same
 * factor.
 */
#include "host/backend/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>

#include "host/access/atspi_bridge.h"
#include "host/backend/sdl/sdl_event_translate.h"
#include "host/backend/sdl/sdl_scale.h"
#include "host/backend/sdl/sdl_scale_choice.h"
#include "host/backend/sdl/x11_atspi_bus.h"
#include "host/backend/sdl/xsettings.h"
#include "host/dialogs/host_dialogs.h"
#include "host/gfx/device_scale.h"

namespace host {
namespace {

// The next SDL event, waiting in the system until one comes or the deadline passes; false when
// none came.
bool NextSdlEvent(SDL_Event& event, std::optional<std::uint64_t> deadlineMs) {
    if (!deadlineMs) return SDL_WaitEvent(&event) == 1;
    const std::uint64_t now = SDL_GetTicks64();
    // A deadline already past still polls, so queued input is served even when timers are overdue.
    if (now >= *deadlineMs) return SDL_PollEvent(&event) == 1;
    // SDL takes an int, so a distant deadline is cut to INT_MAX milliseconds and the wait may end
    // before it. At 1200 with a deadline of 1500 the timeout is 300.
    const auto timeout = static_cast<int>(std::min<std::uint64_t>(*deadlineMs - now, INT_MAX));
    return SDL_WaitEventTimeout(&event, timeout) == 1;
}

// The window an event of SDL's names, if any.
std::optional<WindowId> WindowOfSdlEvent(const SDL_Event& event) {
    // Each event type keeps windowID in its own member of the union, so a new case must read the
    // matching one. In Serve, a type without a case skips both the window lookup and the scaling.
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.windowID;
        case SDL_MOUSEMOTION:
            return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID;
        case SDL_MOUSEWHEEL:
            return event.wheel.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.windowID;
        case SDL_TEXTINPUT:
            return event.text.windowID;
        case SDL_TEXTEDITING:
            return event.edit.windowID;
        case SDL_TEXTEDITING_EXT:
            return event.editExt.windowID;
        default:
            return std::nullopt;
    }
}

BackendEvent WakeEvent() {
    BackendEvent wake;
    wake.EventType = BackendEvent::Type::Wake;
    return wake;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string* error) {
    std::unique_ptr<SdlVideo> video = SdlVideo::Start(error);
    if (!video) return nullptr;
    // One event type of the program's own; SDL hands out a range past SDL_USEREVENT.
    std::uint32_t wakeType = SDL_RegisterEvents(1);
    // SDL answers with this value when it has no type left to give; the general user event then
    // stands in, and Serve takes every event of that type for a wake.
    if (wakeType == static_cast<std::uint32_t>(-1)) wakeType = SDL_USEREVENT;
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(video), ChooseScale(), wakeType));
}

SdlBackend::~SdlBackend() = default;

WindowId SdlBackend::CreateWindow(const std::string& title, Rect clientRect, WindowId owner) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Create(title, clientRect, Find(owner), scale_);
    if (!window) return 0;
    const WindowId id = window->Id();
    windows_[id] = std::move(window);
    return id;
}

void SdlBackend::DestroyWindow(WindowId window) {
    windows_.erase(window);
}

void SdlBackend::ShowWindow(WindowId window, bool visible) {
    if (SdlWindow* found = Find(window)) found->Show(visible);
}

void SdlBackend::MoveWindow(WindowId window, Rect clientRect) {
    if (SdlWindow* found = Find(window)) found->Move(clientRect);
}

void SdlBackend::SetTitle(WindowId window, const std::string& title) {
    if (SdlWindow* found = Find(window)) found->SetTitle(title);
}

void SdlBackend::SetWindowFrame(WindowId window, WindowFrame frame) {
    if (SdlWindow* found = Find(window)) found->SetFrame(frame);
}

void SdlBackend::RaiseWindow(WindowId window) {
    if (SdlWindow* found = Find(window)) found->Raise();
}

void SdlBackend::PresentAreas(WindowId window, const Bitmap& backBuffer,
                              std::span<const Rect> areas) {
    if (SdlWindow* found = Find(window)) found->Present(backBuffer, areas);
}

void SdlBackend::SetScale(double factor) {
    factor = ClampedScale(factor);
    if (factor == scale_) return;
    // desktopScale_ stays at the factor the backend started with. Windows made later take the new
    // factor from scale_.
    scale_ = factor;
    for (const auto& [id, window] : windows_) window->SetScale(factor);
}

void SdlBackend::CapturePointer(bool capture) {
    // Refused while no window of ours has the pointer; then there is nothing to keep anyway.
    SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

std::optional<BackendEvent> SdlBackend::WaitEvent(std::optional<std::uint64_t> deadlineMs) {
    SDL_Event event;
    for (;;) {
        // Checked on every pass before blocking: a refused wake has no event in SDL's queue, so
        // the wait below could sleep past it.
        if (wakeRefused_.exchange(false)) return WakeEvent();
        if (!NextSdlEvent(event, deadlineMs)) return std::nullopt;
        // An empty result means the event was handled or dropped, and the loop waits again; the
        // deadline is absolute, so extra passes do not lengthen the wait. Serve has to finish
        // before the composition text is freed, since the translation may read it.
        std::optional<BackendEvent> served = Serve(event);
        // A long composition comes in a buffer of SDL's that the receiver frees.
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
        if (served) return served;
    }
}

std::optional<BackendEvent> SdlBackend::Serve(const SDL_Event& event) {
    if (event.type == wakeEventType_) return WakeEvent();
    const std::optional<WindowId> window = WindowOfSdlEvent(event);
    if (!window) return TranslateSdlEvent(event);
    SdlWindow* found = Find(*window);
    if (found == nullptr) return std::nullopt;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SHOWN) {
        found->Shown();
        return std::nullopt;
    }
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        found->Represent();
        return std::nullopt;
    }
    std::optional<BackendEvent> translated = TranslateSdlEvent(event);
    // A window the user cannot resize changes size only when the host asks; reporting those
    // back could undo a newer request that crossed the report.
    if (translated && translated->EventType == BackendEvent::Type::Resized && !found->Resizable()) {
        return std::nullopt;
    }
    // Only events tied to a window are converted. At a factor of 2, a pointer at 300 in the window
    // reaches the host as 150.
    if (translated) translated = ToHostPixels(std::move(*translated), scale_);
    return translated;
}

void SdlBackend::Wake() {
    SDL_Event event{};
    event.type = wakeEventType_;
    // SDL_PushEvent returns 1 only for a queued event; 0 (an event filter dropped it) and a
    // negative error both fall back on the flag.
    if (SDL_PushEvent(&event) != 1) wakeRefused_ = true;
}

std::uint64_t SdlBackend::NowMs() const {
    // Deadlines given to WaitEvent must be on this clock, since NextSdlEvent compares them with
    // the same tick.
    return SDL_GetTicks64();
}

std::string SdlBackend::ClipboardText() {
    // SDL allocates the string, so it has to go back through SDL_free; the pointer's deleter does
    // that even if the copy throws. A null result becomes empty text.
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? std::string(text.get()) : std::string();
}

void SdlBackend::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlBackend::PrimarySelectionText() {
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetPrimarySelectionText(), &SDL_free);
    return text ? std::string(text.get()) : std::string();
}

void SdlBackend::SetPrimarySelectionText(const std::string& text) {
    SDL_SetPrimarySelectionText(text.c_str());
}

void SdlBackend::SetTextInput(WindowId window, std::optional<Rect> caret) {
    // SDL has one text input state for all windows, so an unknown window turns it off just as a
    // missing caret does.
    if (!caret || Find(window) == nullptr) {
        SDL_StopTextInput();
        return;
    }
    // The input method places its candidate window by this rectangle, in the window's pixels.
    const Rect screen = ToScreenPixels(*caret, scale_);
    SDL_Rect rect{screen.Left, screen.Top, screen.Width(), screen.Height()};
    SDL_SetTextInputRect(&rect);
    // Starting again would reset a composition under way; a caret that moves only moves it.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::unique_ptr<Dialogs> SdlBackend::MakeDialogs(Application& app) {
    return std::make_unique<HostDialogs>(app);
}

std::unique_ptr<AccessObserver> SdlBackend::StartAccessibility(Application& app) {
    return StartAtspiBridge(app, ReadX11AtSpiBus);
}

std::optional<bool> SdlBackend::AnimationsEnabled() {
    return ReadX11EnableAnimations();
}

SdlWindow* SdlBackend::Find(WindowId window) const {
    // The map keeps ownership: the pointer lasts only until DestroyWindow erases the entry, so
    // look the window up again rather than store it.
    const auto found = windows_.find(window);
    return found == windows_.end() ? nullptr : found->second.get();
}

}  // namespace host
