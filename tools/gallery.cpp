// Paints every kind of pack control in each of its looks on a headless form and writes one PNG
// a picture, <kind>_<look>.png, with a 4-pixel margin of the form around the control, so that
// a person can look at what the painters draw. The looks are set on the record directly (the
// fade levels at their ends), as the input handling would leave them.
//
//   gallery FOLDER

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "host/backend/headless/headless_backend.h"
#include "host/gfx/bmp.h"
#include "host/gfx/resources.h"
#include "host/ui/application.h"
#include "host/ui/command_line.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/render/gradient.h"
#include "tools/preview/control_looks.h"
#include "zova_version.h"

namespace {

// A folder name that starts with '-' is refused as an unknown option: "gallery --help" once made
// a folder named --help.
const host::ProgramUsage kUsage = {
    "gallery",
    "FOLDER",
    "Paints every pack control in each of its looks and writes one picture a look,\n"
    "FOLDER/KIND_LOOK.png, making FOLDER if needed.\n",
    ZOVA_PACKAGE_NAME,
    ZOVA_VERSION_STRING,
};
const host::CommandLineRules kRules = {{}, 1, 1};

constexpr std::int32_t kMargin = 4;
// The colour of the demo's panels, which their controls take.
constexpr host::Color kPanelColor = 0x00E3DFDF;

using Maker = std::function<host::Control&(host::Control& parent)>;
using Setter = std::function<void(host::Control& control, TzControlData& data)>;

// Name becomes part of the picture's file name, so it must be unique within its kind. The name
// "transparent" also makes ParentFor choose a gradient panel as the parent.
struct Look {
    std::string Name;
    Setter Apply;
};

// Make creates a fresh control for each picture, so no look inherits state from the one before.
// Size gives both the control's bounds and, with the margins, the picture's size.
struct Kind {
    std::string Name;
    Maker Make;
    host::Size Size;
    std::vector<Look> Looks;
};

// Changes nothing, so the picture shows the control as its maker left it.
void Normal(host::Control&, TzControlData&) {}

// Hot-tracked, so that the hot caption shows too.
void Hot(host::Control& control, TzControlData& data) {
    zova::SetHotTrack(control, true);
    ShowHot(control, data);
}

void Pressed(host::Control& control, TzControlData& data) {
    zova::SetHotTrack(control, true);
    ShowPressed(control, data);
}

// Over a gradient panel, so that what the key colour leaves out shows.
void Transparent(host::Control& control, TzControlData&) {
    // The gradient behind the control comes from ParentFor, which recognises this look by its
    // name, not by this setter.
    control.SetTransparent(true);
}

std::vector<Look> InputLooks() {
    return {{"normal", Normal},          {"hot", Hot},
            {"pressed", Pressed},        {"checked", ShowChecked},
            {"disabled", ShowDisabled},  {"focused", ShowFocused},
            {"transparent", Transparent}};
}

// GetGlyph may return null, in which case no bitmap is loaded. The setters call this because the
// maker gives the button a caption but no glyph.
void LoadGlyph(host::Control& control) {
    if (host::Bitmap* glyph = zova::GetGlyph(control))
        *glyph = host::LoadBitmapResource("TZBUTTON1_BITMAP");
    zova::SetGlyphTransparentColor(control, 0x00FF00FF);
}

std::vector<Look> ButtonLooks() {
    std::vector<Look> looks = InputLooks();
    // Walks the enumerators as consecutive numbers, so a new kind has to lie between these two to
    // get a picture.
    for (std::uint8_t kind = gkHorizontal; kind <= gkVerticalMirror; ++kind) {
        // kind is captured by value because the setter runs long after the loop has ended.
        looks.push_back(
            {"gradient" + std::to_string(kind),
             [kind](host::Control& c, TzControlData&) { zova::SetGradientKind(c, kind); }});
    }
    return looks;
}

// In each layout, disabled, and without a caption.
std::vector<Look> GlyphLooks() {
    std::vector<Look> looks;
    // The position of a name is the layout number passed to SetGlyphLayout, so the order must
    // match that property's values.
    static const char* const kLayouts[] = {"left", "right", "above", "below"};
    for (std::uint8_t layout = 0; layout < 4; ++layout) {
        looks.push_back({kLayouts[layout], [layout](host::Control& c, TzControlData&) {
                             LoadGlyph(c);
                             zova::SetGlyphLayout(c, layout);
                         }});
    }
    looks.push_back({"disabled", [](host::Control& c, TzControlData& d) {
                         LoadGlyph(c);
                         ShowDisabled(c, d);
                     }});
    looks.push_back({"focused", [](host::Control& c, TzControlData& d) {
                         LoadGlyph(c);
                         ShowFocused(c, d);
                     }});
    looks.push_back({"no_caption", [](host::Control& c, TzControlData&) {
                         LoadGlyph(c);
                         c.SetCaption("");
                     }});
    return looks;
}

std::vector<Look> PanelLooks() {
    std::vector<Look> looks = {
        {"normal", Normal},
        {"disabled", ShowDisabled},
        {"transparent", Transparent},
        {"hard", [](host::Control& c, TzControlData&) { zova::SetSmooth(c, false); }},
        {"gradient", [](host::Control& c, TzControlData&) {
             zova::SetSmooth(c, false);
             zova::SetGradientFill(c, true);
         }}};
    // Placements 0 to 9, both included, give ten pictures. std::to_string promotes the byte to
    // int, so the names read caption0 to caption9.
    for (std::uint8_t place = 0; place <= 9; ++place) {
        looks.push_back(
            {"caption" + std::to_string(place),
             [place](host::Control& c, TzControlData&) { zova::SetCaptionPlacement(c, place); }});
    }
    // Uses the same placement as caption0 but with SetShowCaption on; the separate name keeps it
    // from overwriting that picture.
    looks.push_back({"caption0_cut", [](host::Control& c, TzControlData&) {
                         zova::SetCaptionPlacement(c, 0);
                         zova::SetShowCaption(c, true);
                     }});
    return looks;
}

// Returns a setter that holds its own copy of percent. It writes the record directly, which is
// enough because Write lets the control paint after the setter has run.
Setter Percent(std::int32_t percent) {
    return [percent](host::Control&, TzControlData& data) { data.Percent = percent; };
}

std::vector<Look> ProgressLooks() {
    return {{"percent0", Percent(0)},
            {"percent1", Percent(1)},
            {"percent50", Percent(50)},
            {"percent100", Percent(100)},
            {"disabled",
             [](host::Control& c, TzControlData& d) {
                 // Half full, so that both the filled and the empty part show in this look.
                 d.Percent = 50;
                 c.SetEnabled(false);
             }},
            {"caption",
             [](host::Control& c, TzControlData& d) {
                 d.Percent = 50;
                 c.SetCaption("Done");
             }},
            {"transparent", [](host::Control& c, TzControlData& d) {
                 d.Percent = 50;
                 c.SetTransparent(true);
             }}};
}

std::vector<Look> SplitterLooks() {
    return {{"normal", Normal}, {"hot", Hot}};
}

// Pairs each maker with its picture size and looks. The makers spell out their reference return
// type because a lambda's deduced type would drop the reference and try to return the control by
// value. A kind may be up to 252 pixels a side, since the form is 260 and the margins take 8.
std::vector<Kind> Kinds() {
    return {
        {"button",
         [](host::Control& p) -> host::Control& { return NewTzButton(p, "Button"); },
         {75, 25},
         ButtonLooks()},
        {"glyphbutton",
         [](host::Control& p) -> host::Control& { return NewTzButton(p, "Open"); },
         {91, 41},
         GlyphLooks()},
        {"panel",
         [](host::Control& p) -> host::Control& {
             host::Control& panel = NewTzPanel(p);
             panel.SetCaption("TzPanel1");
             panel.SetColor(kPanelColor);
             return panel;
         },
         {181, 226},
         PanelLooks()},
        {"checkbox",
         [](host::Control& p) -> host::Control& {
             return NewTzCheckBox(p, "TzCheckBox1 Transparent");
         },
         {149, 17},
         InputLooks()},
        {"radiobutton",
         [](host::Control& p) -> host::Control& { return NewTzRadioButton(p, "TzRadioButton1"); },
         {110, 17},
         InputLooks()},
        {"progressbar",
         [](host::Control& p) -> host::Control& { return NewTzProgressBar(p); },
         {150, 16},
         ProgressLooks()},
        {"progressbar_vertical",
         [](host::Control& p) -> host::Control& {
             host::Control& bar = NewTzProgressBar(p);
             zova::SetVertical(bar, true);
             return bar;
         },
         {19, 131},
         ProgressLooks()},
        {"splitter",
         [](host::Control& p) -> host::Control& { return NewTzSplitter(p, 0, 0, 2); },
         {5, 226},
         SplitterLooks()},
        {"splitter_horizontal",
         [](host::Control& p) -> host::Control& {
             host::Control& splitter = NewTzSplitter(p, 0, 0, 2);
             zova::SetGripHorizontal(splitter, true);
             return splitter;
         },
         {226, 5},
         SplitterLooks()},
    };
}

// Keeps one shown form for the whole run. Each Write puts a control on it, applies a look, lets it
// paint, saves the corner of the back buffer and clears the form again, so pictures must be made
// one at a time.
class Gallery {
  public:
    explicit Gallery(std::filesystem::path folder) : folder_(std::move(folder)) {
        form_.SetFontHeight(-11);
        form_.SetColor(kPanelColor);
        // Holds the largest kinds with their margins: 226 + 2 * 4 = 234.
        form_.SetClientSize(260, 260);
        form_.Show();
        app_.ProcessPending();
    }

    bool Write(const Kind& kind, const Look& look) {
        host::Control& parent = ParentFor(look);
        host::Control& control = kind.Make(parent);
        control.SetBounds(
            host::Rect{kMargin, kMargin, kMargin + kind.Size.Width, kMargin + kind.Size.Height});
        // The setter runs after the bounds are set and before the queue is drained, so the control
        // is painted in its final look.
        look.Apply(control, *zova::GetControlData(control));
        app_.ProcessPending();
        // The result is kept rather than returned at once, so the control is removed even when
        // saving fails. Under a transparent look the panel is destroyed and its child goes with
        // it; otherwise the control itself is.
        const bool written = Save(kind.Name + "_" + look.Name + ".png", kind.Size);
        (&parent == &form_ ? control : parent).Destroy();
        // Lets the removal take effect, so that the next picture starts from a bare form.
        app_.ProcessPending();
        return written;
    }

  private:
    // A gradient panel filling the form for the transparent looks; the form itself otherwise.
    host::Control& ParentFor(const Look& look) {
        // Both branches are references to existing objects; the form is returned as its base,
        // Control, and Write compares addresses to tell the two apart.
        return look.Name == "transparent" ? NewGradientPanel(form_) : form_;
    }

    bool Save(const std::string& name, host::Size size) {
        // A 75 by 25 button gives an 83 by 33 picture.
        host::Bitmap shot(size.Width + 2 * kMargin, size.Height + 2 * kMargin);
        // The control sits at (4, 4), so copying from the form's origin brings the left and top
        // margins along.
        host::Canvas(shot).CopyRect(0, 0, shot.Width(), shot.Height(), form_.BackBuffer(), 0, 0);
        std::string error;
        if (host::WritePng(shot, (folder_ / name).string(), &error)) return true;
        std::fprintf(stderr, "gallery: %s: %s\n", name.c_str(), error.c_str());
        return false;
    }

    std::filesystem::path folder_;
    // The order of these three members matters: app_ is built on backend_ and form_ comes from
    // app_, and they are destroyed in the reverse order.
    host::HeadlessBackend backend_;
    host::Application app_{backend_, "gallery"};
    host::Form& form_ = app_.NewForm("gallery");
};

}  // namespace

int main(int argc, char** argv) {
    const std::variant<host::CommandLine, int> line =
        host::ReadCommandLine(argc, argv, kUsage, kRules);
    if (const int* status = std::get_if<int>(&line)) return *status;
    const std::string folder = std::get<host::CommandLine>(line).Operands()[0];
    std::error_code error;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "gallery: cannot make '%s': %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    // Built after the folder has been made, so a bad path ends the run before a form is created.
    Gallery gallery(folder);
    // A folder that takes one picture takes them all; the first that fails says why, once.
    for (const Kind& kind : Kinds()) {
        for (const Look& look : kind.Looks) {
            // Write has already printed the reason, so main adds no message of its own.
            if (!gallery.Write(kind, look)) return 1;
        }
    }
    return 0;
}
