// Any bytes as a style file, loaded the way VIRErEzid's "Load Style" button loads one on the
// headless backend: a click on the button, the file dialog answers with the file, the style is
// read and applied to the ten controls that follow it, and the form paints them; then the
// pointer goes over one of them, presses it and lets go, so that they paint in every look and
// fade at the file's speed. Loading, applying and painting must stay inside their memory.
//
// The forms are made once; each input starts from the style the program starts with (read back
// into the style before the click, so the file's load is the only one that applies).

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "demo/demo_forms.h"
#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/dialogs.h"
#include "pack/style/style_file.h"
#include "tests/pack/style/temp_folder.h"

namespace {

constexpr std::uint64_t kSettleMs = 1000;  // longer than the slowest fade

// Where each input is written, in a folder of its own for the run.
const std::string& StyleFile() {
    static const TempFolder folder;
    static const std::string file = folder.File("fuzzed.tzs");
    return file;
}

// The file dialog the user answers with the fuzzed file; no message box is ever needed.
class AnswerWithFile : public host::Dialogs {
  public:
    void ShowMessage(host::Form*, const std::string&) override {}
    std::optional<std::string> OpenFile(const host::OpenFileRequest&) override {
        return StyleFile();
    }
};

// VIRErEzid on the headless backend, made once: making and first painting it costs more than
// everything an input does.
struct Demo {
    Demo() {
        app.SetDialogs(std::make_unique<AnswerWithFile>());
        Form.Show();
        app.ProcessPending();
        InitialStyle = StyleToText(*forms.Main.Style);
    }

    host::HeadlessBackend backend;
    host::Application app{backend, "VIRErEzid"};
    demo::DemoForms forms = demo::NewDemoForms(app);
    host::Form& Form = *forms.Main.Form;
    std::string InitialStyle;  // each input starts from it
};

// A click in the middle of a control of the main form, then time for every fade to end.
void Click(Demo& demo, demo::MainControl id) {
    host::Control& control = demo.forms.Main[id];
    const host::Point origin = control.ClientOriginInForm();
    host::ClickAt(demo.app, demo.backend, demo.Form, origin.X + control.Width() / 2,
                  origin.Y + control.Height() / 2);
    host::RunFor(demo.app, demo.backend, kSettleMs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Demo demo;
    TextToStyle(*demo.forms.Main.Style, demo.InitialStyle);
    std::ofstream(StyleFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Click(demo, demo::MainControl::LoadStyle);
    Click(demo, demo::MainControl::Select2);
    return 0;
}
