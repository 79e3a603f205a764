#pragma once
// The dialogs an application uses unless a program sets others: the host's own message box
// (message_box.h) and open-file dialog (open_file_dialog.h).

#include "host/ui/application.h"
#include "host/ui/dialogs.h"

namespace host {

class HostDialogs : public Dialogs {
  public:
    explicit HostDialogs(Application& app) : app_(app) {}
    void ShowMessage(Form* owner, const std::string& text) override;
    std::optional<std::string> OpenFile(const OpenFileRequest& request) override;

  private:
    Application& app_;
};

}  // namespace host
