#include "demo/main_form.h"

#include "demo/main_form_parts.h"
#include "demo/owned_form.h"
#include "demo/program_folder.h"

namespace demo {
namespace {

constexpr std::int32_t kFontHeight = -11;  // 11-pixel characters for every control

host::OpenFileRequest StyleFileRequest(host::Form& owner) {
    host::OpenFileRequest request;
    request.Filter = "styles (*.tzs)|*.tzs";
    request.InitialFolder = ProgramFolder();
    request.Owner = &owner;
    request.FileMustExist = true;
    request.PathMustExist = true;
    return request;
}

}  // namespace

MainForm& NewMainForm(host::Application& app) {
    MainForm& main = NewOwnedForm<MainForm>(app, "VIRErEzid v1.1", {267, 112}, {608, 226});
    host::Form& form = *main.Form;
    form.SetNavigation(true);
    // Before any control, which takes its parent's font when it is made.
    form.SetFontHeight(kFontHeight);
    form.SetChildSpacing(0);

    main.StyleDialog = StyleFileRequest(form);
    main.Style = &form.Own(NewTzStyle());
    // Only panels take this colour, and no panel follows the style.
    main.Style->PanelOuterColor = 0;

    BuildMainLayout(main);
    ApplyMainSettings(main);
    ConnectMainBehaviour(main);
    return main;
}

}  // namespace demo
