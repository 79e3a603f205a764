#pragma once
// The modal dialogs a program asks the host for, behind an interface that a program or a test
// may replace (Application::SetDialogs).

#include <optional>
#include <string>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class Form;

// What an open-file dialog shows and asks of the chosen file.
struct OpenFileRequest {
    std::string Title;          // empty: a default title ("Open")
    std::string Filter;         // "text|pattern" pairs: "styles (*.tzs)|*.tzs"
    std::string InitialFolder;  // empty: the current folder
    // The form the dialog stays in front of (nullptr: none), and whether the file and its folder
    // must exist.
    Form* Owner = nullptr;
    bool FileMustExist = true;
    bool PathMustExist = true;
};

// The application's message box and open-file dialog; a test may hand in its own.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A modal message box with one OK button, titled with the application's caption.
    virtual void ShowMessage(Form* owner, const std::string& text) = 0;
    // A modal open-file dialog; the chosen file's full path, or nothing when cancelled.
    virtual std::optional<std::string> OpenFile(const OpenFileRequest& request) = 0;
};

}  // namespace host

ZOVA_PUBLIC_END
