// What the main form's buttons do. The handlers hold the record, which the form owns and
// releases after its controls, so no handler can outlive it.

#include <optional>
#include <string>

#include "demo/main_form_parts.h"
#include "host/ui/window_api.h"
#include "pack/input/progress.h"
#include "pack/style/style_file.h"

namespace demo {
namespace {

using MC = MainControl;

constexpr std::int32_t kProgressStep = 10;

// The vertical bar first, as the original program does; SetPosition clamps to 0..100.
void MoveProgress(MainForm& main, std::int32_t delta) {
    for (MainControl bar : {MC::ProgressBar2, MC::ProgressBar1}) {
        SetPosition(main[bar], zova::GetPosition(main[bar]) + delta);
    }
}

void ShowMessage(MainForm& main, const char* text) {
    main.Form->GetApplication().GetDialogs().ShowMessage(main.Form, text);
}

// A file that cannot be read leaves the style as it was; applying it anyway would only push
// the style's untouched values onto its controls, so nothing is applied then.
void LoadStyle(MainForm& main) {
    const std::optional<std::string> path =
        main.Form->GetApplication().GetDialogs().OpenFile(main.StyleDialog);
    if (!path) return;
    if (SaveLoadStyle(*main.Style, *path, false)) ApplyStyle(*main.Style);
}

void ShowSecondForm(MainForm& main) {
    auto* form = dynamic_cast<host::Form*>(host::ControlFromHandle(main.SecondForm));
    if (form == nullptr) return;
    form->Show();
    form->BringToFront();
}

void OnClick(MainForm& main, MainControl id, void (*handler)(MainForm&)) {
    main[id].OnClick = [&main, handler](host::Control&) { handler(main); };
}

}  // namespace

void ConnectMainBehaviour(MainForm& main) {
    OnClick(main, MC::PlusTen, [](MainForm& m) { MoveProgress(m, kProgressStep); });
    OnClick(main, MC::MinusTen, [](MainForm& m) { MoveProgress(m, -kProgressStep); });
    OnClick(main, MC::LoadStyle, LoadStyle);
    OnClick(main, MC::DefaultButton, [](MainForm& m) { ShowMessage(m, "Default"); });
    OnClick(main, MC::CancelButton, [](MainForm& m) { ShowMessage(m, "cancel"); });
    OnClick(main, MC::Form2, ShowSecondForm);
    main.Form->SetDefaultButton(&main[MC::DefaultButton]);
    main.Form->SetCancelButton(&main[MC::CancelButton]);
}

}  // namespace demo
