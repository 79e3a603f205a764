#pragma once
// The application: its caption (the title of message boxes), its forms, and the message loop.
//
// The loop serves, in this order: tasks that other threads posted to the mailbox (at every pass,
// whatever woke the loop), posted messages and backend input, then paint messages for
// every control with something invalid (parents before children, so the picture is always
// whole), then presents the changed part of each form's back buffer to the backend once, then
// the timers that are due. With nothing to do it blocks in the backend until the next event or
// the next timer deadline: it never polls. While passes keep finding work, it takes one event
// that is already waiting (a wait until now) after each pass, so input is never starved. Should the
// backend come back from a wait without a deadline and without an event (a headless backend whose
// injected input is used up), no event can ever come, and Run and RunNested return instead of
// spinning.
//
// A disabled form that the system gives the keyboard focus (the user clicked it while a modal
// dialog blocks it) passes it on to the dialog: the newest shown, enabled form with an owner.
//
// One application exists at a time; it is the process's GUI state (handles, timers, queue).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/gfx/public_api.h"
#include "host/ui/accessible.h"
#include "host/ui/backend.h"
#include "host/ui/form.h"
#include "host/ui/loop_mailbox.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class Dialogs;
struct ApplicationState;

// The program's forms and its message loop on one backend (see the top of this file).
class Application {
  public:
    // An application on backend; its caption titles message boxes.
    Application(Backend& backend, std::string caption);
    ~Application();  // destroys every form and control
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application alive now (the newest one), or nullptr.
    static Application* Current();

    // The caption, and the backend it runs on.
    const std::string& Caption() const { return caption_; }
    Backend& GetBackend() { return *backend_; }

    // A new hidden form, owned by owner when one is given (its window stays in front of the
    // owner's). The first form made is the main form: closing it ends the loop.
    Form& NewForm(std::string_view caption, Form* owner = nullptr);
    Form* MainForm() const;
    const std::vector<Form*>& Forms() const { return formList_; }

    // Shows the main form and runs the loop until the main form is closed or the backend
    // reports that the session ends.
    void Run();
    // Serves everything that is ready now (messages, input, paints, presents, due timers)
    // without waiting; returns when nothing is left. For tests and tools.
    void ProcessPending();
    // Runs a nested loop until keepRunning() turns false; used by modal dialogs.
    void RunNested(const std::function<bool()>& keepRunning);
    void Quit();
    bool Terminated() const { return terminated_; }

    // Device pixels per logical pixel of every form's back buffer: the backend's factor
    // (Backend::Scale). SetScale changes it (1 to 4; another value counts as the nearest): the
    // backend shows every window at the new factor, and every form re-makes its back buffer at
    // the new device size, is painted anew and gets WM_DPICHANGED, and its controls
    // WM_DPICHANGED_AFTERPARENT (messages.h), so that pictures they keep can be made again.
    // Positions, sizes, messages and events stay in logical pixels. The same factor again does
    // nothing.
    double Scale() const;
    void SetScale(double factor);

    // The earliest due time of any running timer, if one runs.
    std::optional<std::uint64_t> NextTimerDeadline() const;

    // Where other threads hand the loop work (loop_mailbox.h); closed when the application ends.
    const std::shared_ptr<LoopMailbox>& Mailbox() const { return mailbox_; }

    // Message boxes and the open-file dialog (dialogs.h): the backend's (Backend::MakeDialogs)
    // until a program or test replaces them.
    Dialogs& GetDialogs();
    void SetDialogs(std::unique_ptr<Dialogs> dialogs);

    // Who hears the accessibility changes of every control (accessible.h): the bridge the backend
    // starts when Run begins (Backend::StartAccessibility), or one a test hands in. Null: nobody
    // listens. Dropped before the forms when the application ends.
    AccessObserver* GetAccessObserver() const { return access_.get(); }
    void SetAccessObserver(std::unique_ptr<AccessObserver> observer);
    // The form whose window has the system's keyboard focus, if any.
    Form* ActiveForm() const;

    // Animations jump to their end (motion.h): from ZOVA_REDUCE_MOTION, else the desktop's
    // setting as the backend reads it, when the application is made.
    bool ReduceMotion() const { return reduceMotion_; }
    void SetReduceMotion(bool reduce) { reduceMotion_ = reduce; }

  private:
    friend class Form;
    friend class Control;
    friend class PaintScheduler;
    friend ApplicationState* CurrentState();

    void RunLoop(const std::function<bool()>& keepRunning);
    // One pass of the loop; readInput takes every event the backend has ready. True when it
    // did anything.
    bool ServeOnce(bool readInput);
    bool DeliverPosted();
    void FreeDestroyed();
    void HandleEvent(const BackendEvent& event);
    // The newest shown and enabled form that has an owner: the dialog in front, if any.
    Form* ShownDialog() const;
    // A destroyed form leaves the list of forms (its memory goes with the destroyed controls).
    std::unique_ptr<Control> ReleaseForm(Form& form);

    std::string caption_;
    Backend* backend_;
    std::unique_ptr<ApplicationState> state_;
    std::shared_ptr<LoopMailbox> mailbox_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Form*> formList_;
    Handle mainForm_ = 0;  // the first form made; resolves to nothing once it is destroyed
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<AccessObserver> access_;
    bool accessStarted_ = false;
    Handle activeForm_ = 0;
    bool reduceMotion_ = false;
    bool terminated_ = false;
};

}  // namespace host

ZOVA_PUBLIC_END
