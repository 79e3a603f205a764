/*
 * Forwards an application's two dialog requests to the host's message box and open-file dialog,
 * passing along the application it holds.
 */
#include "host/dialogs/host_dialogs.h"

#include "host/dialogs/message_box.h"
#include "host/dialogs/open_file_dialog.h"

namespace host {

void HostDialogs::ShowMessage(Form* owner, const std::string& text) {
    ShowMessageBox(app_, owner, text);
}

std::optional<std::string> HostDialogs::OpenFile(const OpenFileRequest& request) {
    return RunOpenFileDialog(app_, request);
}

}  // namespace host
