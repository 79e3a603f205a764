// Draws the fade strip of docs/getting-started.md: one button at hover levels 0, 50 and 100
// percent, then pressed at 50 and 100 percent, side by side on a form. The levels are set on
// the record directly, where a fade would leave them.
//
//   fade_strip OUT.png

#include <cstdio>
#include <string>
#include <variant>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/command_line.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "zova_version.h"

namespace {

const host::ProgramUsage kUsage = {
    "fade_strip", "OUT.png",
    "Draws one button at hover levels 0, 50 and 100 percent, then pressed at 50 and 100\n"
    "percent, side by side, into OUT.png: the fade strip of the getting-started guide.\n",
    ZOVA_PACKAGE_NAME, ZOVA_VERSION_STRING};
// Exactly one operand is accepted, so main can index the first one directly.
const host::CommandLineRules kRules = {{}, 1, 1};

constexpr std::int32_t kButtonWidth = 75;
constexpr std::int32_t kButtonHeight = 25;
constexpr std::int32_t kMarginX = 8;
constexpr std::int32_t kMarginY = 6;
constexpr std::int32_t kGap = 16;

struct Levels {
    std::int32_t Hover;
    std::int32_t Press;
};
// The pressed entries keep hover at 100, as a button is pressed with the pointer already over it.
// The order here is the order from left to right in the picture.
constexpr Levels kLevels[] = {{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}};
constexpr std::int32_t kCount = static_cast<std::int32_t>(std::size(kLevels));

}  // namespace

int main(int argc, char** argv) {
    const std::variant<host::CommandLine, int> line =
        host::ReadCommandLine(argc, argv, kUsage, kRules);
    if (const int* status = std::get_if<int>(&line)) return *status;
    const std::string output = std::get<host::CommandLine>(line).Operands()[0];
    host::HeadlessBackend backend;
    host::Application app(backend, "fade_strip");
    host::Form& form = app.NewForm("fade_strip");
    // Five buttons have four gaps between them: 16 + 375 + 64 = 455 wide, and 12 + 25 = 37 high.
    form.SetClientSize(2 * kMarginX + kCount * kButtonWidth + (kCount - 1) * kGap,
                       2 * kMarginY + kButtonHeight);
    for (std::int32_t i = 0; i < kCount; ++i) {
        host::Control& button = NewTzButton(form, "Button");
        // The last button, i = 4, starts at 8 + 4 * 91 = 372 and ends at 447, leaving the right
        // margin of 8.
        const std::int32_t left = kMarginX + i * (kButtonWidth + kGap);
        button.SetBounds({left, kMarginY, left + kButtonWidth, kMarginY + kButtonHeight});
        TzControlData& data = *zova::GetControlData(button);
        // Both levels are set before the form is shown, so the first paint already has them and no
        // fade needs to run.
        data.HoverLevel = kLevels[i].Hover;
        data.PressLevel = kLevels[i].Press;
    }
    form.Show();
    // Painting is done from the queue, so it must be drained before the window is saved.
    app.ProcessPending();
    if (!backend.SavePng(form.Window(), output)) {
        std::fprintf(stderr, "fade_strip: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
