#pragma once
// The host's open-file dialog, built from the host's own controls in a modal dialog.
//
//   Look in:        the current folder
//   [ list ]        "[..]" (up), then "[folder]"s, then the files the filter lets through
//   File name:      [ field ]                      [ Open ]
//   Files of type:  [ the filter texts ]           [ Cancel ]
//
// Picking a file in the list puts its name in the field; double-click or Enter on a folder goes
// into it (on "[..]", up; Backspace in the list goes up too), on a file chooses it. The field
// takes a name in the folder, a relative or full path, a folder to go to, or a wildcard pattern
// to list by (file_choice.h). Open (or Enter outside the lists) chooses; Cancel, Escape or the
// window's close button cancels. Tab and Shift+Tab move between the list, the field, the types
// and the buttons; the field has the focus first. A missing file is refused with a message box
// when the request says the file (or its path) must exist. A folder that cannot be read shows
// as empty, with the reason under the list.
//
// The user may make the dialog larger than its first size: the list takes the room, the rows
// below it keep to the bottom and the buttons to the right edge.
//
// The title is the request's, "Open" when empty; the first folder is the request's initial
// folder, or the current folder when that is empty or no folder.

#include <optional>
#include <string>

#include "host/gfx/public_api.h"
#include "host/ui/application.h"
#include "host/ui/dialogs.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The chosen file's full path (the bytes of its name as the system has them), or nothing when
// the user cancelled (or the loop stopped, see ModalDialog::Run).
std::optional<std::string> RunOpenFileDialog(Application& app, const OpenFileRequest& request);

}  // namespace host

ZOVA_PUBLIC_END
