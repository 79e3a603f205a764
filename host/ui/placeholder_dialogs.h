#pragma once
// Stand-in dialogs until the host's own message box and open-file dialog exist: a message is
// not shown and every file dialog counts as cancelled. Application::GetDialogs() hands these
// out when a program has set no others.

#include "host/ui/dialogs.h"

namespace host {

class PlaceholderDialogs : public Dialogs {
  public:
    void ShowMessage(Form*, const std::string&) override {}
    std::optional<std::string> OpenFile(const OpenFileRequest&) override { return std::nullopt; }
};

}  // namespace host
