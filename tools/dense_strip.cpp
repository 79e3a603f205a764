// Draws the picture of the README's "Dense screens": a few of the pack's controls on a form at
// factors 1, 1.5 and 2, side by side, each at the pixels a screen of that factor shows.
//
//   dense_strip OUT.png

#include <cstdio>
#include <string>
#include <variant>

#include "host/backend/headless/headless_backend.h"
#include "host/gfx/bmp.h"
#include "host/gfx/canvas.h"
#include "host/gfx/device_scale.h"
#include "host/gfx/resources.h"
#include "host/gfx/text_flags.h"
#include "host/ui/application.h"
#include "host/ui/command_line.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/input/progress.h"
#include "zova_version.h"

namespace {

const host::ProgramUsage kUsage = {
    "dense_strip", "OUT.png",
    "Draws a panel with a check box, a radio button, a progress bar and two buttons at factors\n"
    "1, 1.5 and 2, side by side at the pixels each factor gives them, into OUT.png: the picture\n"
    "of the README's \"Dense screens\".\n",
    ZOVA_PACKAGE_NAME, ZOVA_VERSION_STRING};
// No options and one operand, which is what lets main read Operands()[0] without checking.
const host::CommandLineRules kRules = {{}, 1, 1};

// The largest factor must stay last: main takes the sheet's height from the last entry.
constexpr double kFactors[] = {1.0, 1.5, 2.0};
// The form's size is in unscaled units; DeviceScale turns it into pixels for each factor.
constexpr std::int32_t kFormWidth = 170;
constexpr std::int32_t kFormHeight = 118;
constexpr std::int32_t kGap = 12;
constexpr std::int32_t kLabelHeight = 18;
constexpr host::Color kSheetColor = 0xFFFFFF;

// Bounds are left, top, right, bottom in unscaled units, relative to the parent, so one layout
// serves the three factors.
void BuildControls(host::Form& form) {
    host::Control& panel = NewTzPanel(form);
    panel.SetBounds({4, 2, kFormWidth - 4, kFormHeight - 4});
    panel.SetCaption("Panel");
    zova::SetCaptionPlacement(panel, 0);
    zova::SetShowCaption(panel, true);
    host::Control& check = NewTzCheckBox(panel, "Check box");
    check.SetBounds({8, 18, 110, 35});
    check.SetCheckedFlag(true);
    host::Control& radio = NewTzRadioButton(panel, "Radio button");
    radio.SetBounds({8, 38, 120, 55});
    radio.SetCheckedFlag(true);
    host::Control& bar = NewTzProgressBar(panel);
    bar.SetBounds({8, 60, 154, 76});
    SetPosition(bar, 60);
    host::Control& hot = NewTzButton(panel, "Hot");
    hot.SetBounds({8, 82, 62, 106});
    // Nothing moves a pointer here, so the partly faded hover look is written straight into the
    // record.
    zova::GetControlData(hot)->HoverLevel = 60;
    host::Control& glyph = NewTzButton(panel, "Open");
    glyph.SetBounds({68, 82, 154, 106});
    *zova::GetGlyph(glyph) = host::LoadBitmapResource("TZBUTTON1_BITMAP");
    // The key colour is read from the glyph's own top left pixel, so the bitmap must be loaded
    // first.
    zova::SetGlyphTransparentColor(glyph, zova::GetGlyph(glyph)->GetPixel(0, 0));
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<host::CommandLine, int> line =
        host::ReadCommandLine(argc, argv, kUsage, kRules);
    // An int in the variant is an exit status: reading the command line has already settled the
    // outcome.
    if (const int* status = std::get_if<int>(&line)) return *status;
    const std::string output = std::get<host::CommandLine>(line).Operands()[0];
    host::HeadlessBackend backend;
    host::Application app(backend, "dense_strip");
    host::Form& form = app.NewForm("dense_strip");
    form.SetClientSize(kFormWidth, kFormHeight);
    BuildControls(form);
    form.Show();

    // One gap before the first picture and one after each: 12 + (170 + 12) + (255 + 12) + (340 +
    // 12) = 813 pixels.
    std::int32_t width = kGap;
    for (const double factor : kFactors) {
        width += host::DeviceScale(factor).ToDevice(kFormWidth) + kGap;
    }
    const std::int32_t height =
        kLabelHeight + host::DeviceScale(kFactors[std::size(kFactors) - 1]).ToDevice(kFormHeight) +
        kGap;
    host::Bitmap sheet(width, height);
    sheet.Fill(kSheetColor);
    host::Canvas canvas(sheet);
    std::int32_t left = kGap;
    for (const double factor : kFactors) {
        app.SetScale(factor);
        // The form has to lay out and paint at the new factor before its back buffer is copied.
        host::RunFor(app, backend, 100);
        canvas.CopyPixels(left, kLabelHeight, form.BackBuffer());
        host::Rect label{left, 0, left + form.BackBuffer().Width(), kLabelHeight};
        // std::to_string would print the double 1.5 as 1.500000, and the cast would cut it to 1,
        // so that factor has its own text; 1 and 2 become 1x and 2x.
        const std::string text =
            factor == 1.5 ? "1.5x" : std::to_string(static_cast<int>(factor)) + "x";
        canvas.DrawText(text, label, host::DT_CENTER | host::DT_VCENTER | host::DT_SINGLELINE);
        // Advances by the width actually painted, so the second picture starts at 12 + 170 + 12 =
        // 194.
        left += form.BackBuffer().Width() + kGap;
    }
    std::string error;
    if (!host::WritePng(sheet, output, &error)) {
        std::fprintf(stderr, "dense_strip: cannot write %s %s\n", output.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
