// Draws the script samples (script_samples.h) as users meet them: each one as a TzButton
// caption, a TzCheckBox caption, a TzPanel caption and the text of a host edit box, a row per
// sample, on one PNG.
//
//   script_samples OUT.png

#include <cstdio>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "host/widgets/edit_box.h"
#include "pack/controls/controls.h"
#include "tools/script_samples.h"

namespace {

// Cell and the SetClientSize call share these sizes, so a change here moves the samples and
// resizes the form together.
constexpr std::int32_t kColumnWidth = 160;
constexpr std::int32_t kRowHeight = 30;
constexpr std::int32_t kMargin = 6;
constexpr std::int32_t kGap = 8;
// Less than kRowHeight, so an edit box starts level with its row's other samples and ends 9 pixels
// above their bottom edge.
constexpr std::int32_t kEditHeight = 21;
constexpr std::int32_t kColumns = 4;

// Rows are kGap / 2 apart, columns a full kGap. Column 1, row 2, height 30 gives left 6 + 168 =
// 174, top 6 + 2 * 34 = 74, right 334, bottom 104.
host::Rect Cell(std::int32_t column, std::int32_t row, std::int32_t height) {
    const std::int32_t left = kMargin + column * (kColumnWidth + kGap);
    const std::int32_t top = kMargin + row * (kRowHeight + kGap / 2);
    return host::Rect{left, top, left + kColumnWidth, top + height};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: script_samples OUT.png\n");
        return 2;
    }
    host::HeadlessBackend backend;
    host::Application app(backend, "script_samples");
    host::Form& form = app.NewForm("script_samples");
    const auto rows = static_cast<std::int32_t>(zova_tools::kScriptSamples.size());
    // Gaps lie only between cells, so the last row's is taken off again: 13 rows give 12 + 13 * 34
    // - 4 = 450 high, and the width is 12 + 640 + 24 = 676.
    form.SetClientSize(2 * kMargin + kColumns * kColumnWidth + (kColumns - 1) * kGap,
                       2 * kMargin + rows * (kRowHeight + kGap / 2) - kGap / 2);
    for (std::int32_t row = 0; row < rows; ++row) {
        const std::string_view text = zova_tools::kScriptSamples[row].Text;
        NewTzButton(form, text).SetBounds(Cell(0, row, kRowHeight));
        NewTzCheckBox(form, text).SetBounds(Cell(1, row, kRowHeight));
        host::Control& panel = NewTzPanel(form);
        panel.SetCaption(text);
        panel.SetBounds(Cell(2, row, kRowHeight));
        host::NewEditBox(form, text).SetBounds(Cell(3, row, kEditHeight));
    }
    form.Show();
    // Must come between Show and SavePng, so that pending work is done before the picture is
    // taken.
    app.ProcessPending();
    if (!backend.SavePng(form.Window(), argv[1])) {
        std::fprintf(stderr, "script_samples: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
