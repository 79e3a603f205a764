#pragma once
// The application: its caption (the title of message boxes), its forms, and the message loop.
//
// The loop serves, in this order: posted messages and backend input, then paint messages for
// every control with something invalid (parents before children, so the picture is always
// whole), then presents the changed part of each form's back buffer to the backend once, then
// the timers that are due. With nothing to do it blocks in the backend until the next event or
// the next timer deadline: it never polls.
//
// One application exists at a time; it is the process's GUI state (handles, timers, queue).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/backend.h"
#include "host/ui/form.h"

namespace host {

class Dialogs;

class Application {
public:
    Application(Backend& backend, std::string caption);
    ~Application();  // destroys every form and control
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* Current();

    const std::string& Caption() const { return caption_; }
    Backend& GetBackend() { return *backend_; }

    // A new hidden form. The first form made is the main form: closing it ends the loop.
    Form& NewForm(std::string_view caption);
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

    // The earliest due time of any running timer, if one runs.
    std::optional<std::uint64_t> NextTimerDeadline() const;

    // Message boxes and the open-file dialog (dialogs.h); a program or test may replace them.
    Dialogs& GetDialogs();
    void SetDialogs(std::unique_ptr<Dialogs> dialogs);

private:
    friend class Form;
    std::string caption_;
    Backend* backend_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Form*> formList_;
    std::unique_ptr<Dialogs> dialogs_;
    bool terminated_ = false;
};

}  // namespace host
