#include "tools/preview/preview_sheet.h"

#include <algorithm>
#include <array>
#include <string>

#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/ui/paint.h"
#include "host/ui/window_api.h"
#include "host/widgets/label.h"
#include "pack/controls/controls.h"
#include "pack/core/properties.h"
#include "pack/input/input_handler.h"
#include "pack/input/progress.h"
#include "pack/style/style_check.h"
#include "tools/preview/control_looks.h"

namespace {

// The values index kLookNames, kLookSetters and KindRow::Shows, so a new look needs an entry at
// the same position in all of them. kLookCount has to stay last.
enum Look : std::size_t {
    kNormal,
    kHot,
    kPressed,
    kChecked,
    kDisabled,
    kFocused,
    kTransparent,
    kLookCount,
};

constexpr std::array<const char*, kLookCount> kLookNames = {
    "normal", "hot", "pressed", "checked / down", "disabled", "focused", "transparent"};

using LookSetter = void (*)(host::Control& control, TzControlData& data);

void ShowNormal(host::Control&, TzControlData&) {}
void ShowTransparent(host::Control& control, TzControlData&) {
    control.SetTransparent(true);
}

constexpr std::array<LookSetter, kLookCount> kLookSetters = {
    ShowNormal, ShowHot, ShowPressed, ShowChecked, ShowDisabled, ShowFocused, ShowTransparent};

// Make only creates the control under the given parent; the size here is applied later, by Place
// or FocusedStandIn.
struct KindRow {
    const char* Name;
    host::Control& (*Make)(host::Control& parent);
    host::Size Size;
    std::array<bool, kLookCount> Shows;  // the looks the kind has, by Look
};

constexpr std::array<bool, kLookCount> kEveryLook = {true, true, true, true, true, true, true};
// For kinds that do not react to the pointer: normal, disabled and transparent only.
constexpr std::array<bool, kLookCount> kStillLooks = {true, false, false, false, true, false, true};

const std::array<KindRow, 6> kRows = {{
    {"TzButton",
     [](host::Control& p) -> host::Control& { return NewTzButton(p, "Button"); },
     {75, 25},
     kEveryLook},
    {"TzPanel",
     [](host::Control& p) -> host::Control& {
         host::Control& panel = NewTzPanel(p);
         panel.SetCaption("Panel");
         return panel;
     },
     {100, 56},
     kStillLooks},
    {"TzCheckBox",
     [](host::Control& p) -> host::Control& { return NewTzCheckBox(p, "Check box"); },
     {100, 17},
     kEveryLook},
    {"TzRadioButton",
     [](host::Control& p) -> host::Control& { return NewTzRadioButton(p, "Radio button"); },
     {100, 17},
     kEveryLook},
    {"TzProgressBar",
     [](host::Control& p) -> host::Control& {
         host::Control& bar = NewTzProgressBar(p);
         SetPosition(bar, 50);
         return bar;
     },
     {100, 16},
     kStillLooks},
    {"TzSplitter",
     [](host::Control& p) -> host::Control& {
         host::Control& splitter = NewTzSplitter(p, 0, 0, 2);
         zova::SetGripHorizontal(splitter, true);
         return splitter;
     },
     {100, 6},
     {true, true, false, false, false, false, false}},
}};

constexpr std::int32_t kMargin = 8;
constexpr std::int32_t kNameWidth = 96;
// Must hold the widest sample and its pad on both sides: 100 + 2 * 4 = 108, which leaves 8 pixels
// before the next column.
constexpr std::int32_t kColumnWidth = 116;
constexpr std::int32_t kHeaderHeight = 18;
constexpr std::int32_t kPad = 4;  // around each sample, where a transparent one shows its panel
constexpr std::int32_t kRowGap = 6;
constexpr std::int32_t kSheetWidth = 2 * kMargin + kNameWidth + kLookCount * kColumnWidth;

// Look 0 starts at 8 + 96 = 104. kLookCount is a valid argument too: it gives 916, the right end
// of the last column, which the last heading uses.
std::int32_t ColumnLeft(std::size_t look) {
    return kMargin + kNameWidth + static_cast<std::int32_t>(look) * kColumnWidth;
}

// The two ranges rely on the Windows numbering, where the key and character messages lie together,
// as do the mouse moves, buttons and wheel. WM_MOUSELEAVE and the pack's own key message lie
// outside them and are tested singly.
bool IsInput(std::uint32_t msg) {
    return (msg >= host::WM_KEYDOWN && msg <= host::WM_SYSKEYUP) ||
           (msg >= host::WM_MOUSEMOVE && msg <= host::WM_MOUSEWHEEL) ||
           msg == host::WM_MOUSELEAVE || msg == TZ_KEYBOARD_PRESS;
}

// The sample keeps its look: input never reaches the pack or the host, and no tab stop lets
// the keyboard focus it.
void Freeze(host::Control& sample) {
    sample.SetStyle(sample.Style() & ~host::WS_TABSTOP);
    sample.AddHandler([](host::Control&, host::Message& message, host::LResult& result) {
        // Returning false passes the message on, so painting and the rest work as usual. True ends
        // it here with result 0.
        if (!IsInput(message.Msg)) return false;
        result = 0;
        return true;
    });
}

// A gradient panel in colours no style is likely to use, so that what a transparent sample
// lets through shows.
host::Control& Backdrop(host::Control& parent, host::Rect bounds) {
    host::Control& backdrop = NewGradientPanel(parent);
    // Replaces the bounds NewGradientPanel has set, which fill the parent's whole client area.
    backdrop.SetBounds(bounds);
    TzColorScheme& scheme = *zova::GetControlData(backdrop)->Scheme;
    zova::SetNormalStartColor(scheme, host::MakeRgb(255, 236, 170));
    zova::SetNormalEndColor(scheme, host::MakeRgb(110, 160, 150));
    return backdrop;
}

std::string FindingsText(const std::vector<zova::TzStyleFinding>& findings) {
    if (findings.empty()) return "Style check: nothing found.";
    std::string text = "Style check: " + std::to_string(findings.size()) +
                       (findings.size() == 1 ? " finding" : " findings");
    for (const zova::TzStyleFinding& finding : findings) {
        text += "\n- ";
        for (std::size_t i = 0; i < finding.Fields.size(); ++i) {
            // The separator goes before every field but the first, so a finding on fields A and B
            // reads "- A, B: text".
            text += (i == 0 ? "" : ", ") + std::string(finding.Fields[i]);
        }
        text += ": " + finding.Text;
    }
    return text;
}

// The height the label needs for text at its width.
std::int32_t TextHeight(const host::Control& label, const std::string& text) {
    // DT_CALCRECT only measures, so an empty bitmap will do. The width comes from the label, which
    // must therefore have its bounds before this is called.
    host::Bitmap none;
    host::Rect r{0, 0, label.Width(), 0};
    host::DrawTextOnBitmap(none, {}, label.GetFont(), text, r,
                           host::DT_CALCRECT | host::DT_WORDBREAK | host::DT_NOPREFIX);
    return r.Height();
}

std::string FollowLine(const std::string& problem) {
    // The line break belongs to the problem, so without one the findings start on the first line.
    return problem.empty() ? "" : "Following: " + problem + "\n";
}

// A style that breaks nearly every rule at once, with a long problem above its findings: the
// room the findings label keeps whatever a reload brings, so that the sheet keeps its size and
// a save is one new picture rather than a resize and repaints.
std::string LongestText() {
    // Works on a new style of its own, so the one being previewed is left alone.
    const auto worst = NewTzStyle();
    TzColorScheme& scheme = *worst->ControlScheme;
    for (auto* color : {&scheme.NormalStartColor, &scheme.NormalEndColor, &scheme.HotStartColor,
                        &scheme.HotEndColor, &scheme.DownStartColor, &scheme.DownEndColor,
                        &scheme.HotTextColor, &worst->Font.FontColor, &worst->MarkColor}) {
        *color = 0;
    }
    worst->HotTrack = 1;
    worst->AnimSpeed = 255;
    worst->Font.Height = 5000;
    return FollowLine(std::string(2 * 80, 'x')) + FindingsText(zova::CheckStyle(*worst));
}

}  // namespace

PreviewSheet::PreviewSheet(host::Application& app, TzStyle& style)
    : style_(style), form_(app.NewForm("Style preview")) {
    for (std::size_t look = 0; look < kLookCount; ++look) {
        host::NewLabel(form_, kLookNames[look])
            .SetBounds({ColumnLeft(look) + kPad, kMargin, ColumnLeft(look + 1), kHeaderHeight});
    }
    std::int32_t top = kMargin + kHeaderHeight;
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        BuildRow(row, top);
        if (kRows[row].Shows[kFocused])
            standIns_.push_back(FocusedStandIn(app, row, top).GetHandle());
        // The row's height is the sample plus its pads and the gap. The buttons take 25 + 8 + 6 =
        // 39, so with the first row at 26 the second starts at 65.
        top += kRows[row].Size.Height + 2 * kPad + kRowGap;
    }
    findings_ = &host::NewLabel(form_, "");
    // The height is 0 for now, but the width is already needed for measuring. The first
    // ShowFindings finds the height different and so sets the label's height and the form's size.
    findings_->SetBounds({kMargin, top + kRowGap, kSheetWidth - kMargin, top + kRowGap});
    reservedHeight_ = TextHeight(*findings_, LongestText());
    // Comes after the rows are built, when every sample is registered.
    ApplyStyle(style_);
    Refresh();
}

void PreviewSheet::BuildRow(std::size_t row, std::int32_t top) {
    const KindRow& kind = kRows[row];
    host::NewLabel(form_, kind.Name)
        .SetBounds({kMargin, top + kPad, kMargin + kNameWidth, top + kPad + kHeaderHeight});
    for (std::size_t look = 0; look < kLookCount; ++look) {
        // The focused look is left to FocusedStandIn, which the constructor calls for the same
        // row.
        if (!kind.Shows[look] || look == kFocused) continue;
        host::Control* parent = &form_;
        if (look == kTransparent) {
            parent = &Backdrop(
                form_, {ColumnLeft(look), top, ColumnLeft(look) + kind.Size.Width + 2 * kPad,
                        top + kind.Size.Height + 2 * kPad});
        }
        host::Control& sample = kind.Make(*parent);
        // Inside a backdrop the position no longer depends on the column or row, which the -1
        // tells Place.
        Place(sample, row, look, look == kTransparent ? -1 : top);
    }
}

// top -1: the sample fills its gradient panel but for the pad.
void PreviewSheet::Place(host::Control& sample, std::size_t row, std::size_t look,
                         std::int32_t top) {
    const host::Size size = kRows[row].Size;
    const host::Point at =
        top < 0 ? host::Point{kPad, kPad} : host::Point{ColumnLeft(look) + kPad, top + kPad};
    sample.SetBounds({at.X, at.Y, at.X + size.Width, at.Y + size.Height});
    kLookSetters[look](sample, *zova::GetControlData(sample));
    Freeze(sample);
    RegisterControl(style_, sample);
}

// The focused sample on a hidden form of its own, painted into a stand-in in its cell.
host::Control& PreviewSheet::FocusedStandIn(host::Application& app, std::size_t row,
                                            std::int32_t top) {
    const host::Size size = kRows[row].Size;
    host::Form& hidden = app.NewForm("focused sample");
    // Colour and font are taken from the visible form, so that the sample looks as if it stood
    // there.
    hidden.SetColor(form_.GetColor());
    hidden.SetFont(form_.GetFont());
    hidden.SetClientSize(size.Width, size.Height);
    host::Control& sample = kRows[row].Make(hidden);
    sample.SetBounds({0, 0, size.Width, size.Height});
    ShowFocused(sample, *zova::GetControlData(sample));
    RegisterControl(style_, sample);

    const std::int32_t left = ColumnLeft(kFocused) + kPad;
    host::Control& standIn =
        host::NewControl(form_, "PreviewStandIn", host::WS_CHILD | host::WS_VISIBLE);
    standIn.SetBounds({left, top + kPad, left + size.Width, top + kPad + size.Height});
    // The handle is captured by value, as the handler outlives this function.
    standIn.AddHandler([handle = sample.GetHandle()](host::Control& self, host::Message& message,
                                                     host::LResult& result) {
        if (message.Msg != host::WM_PAINT) return false;
        const std::uint32_t dc = host::BeginPaint(self);
        host::SendMessage(handle, host::WM_PAINT, dc, 0);
        host::EndPaint(self, dc);
        result = 0;
        return true;
    });
    return standIn;
}

void PreviewSheet::Refresh() {
    ShowFindings();
    for (host::Handle standIn : standIns_) {
        // A handle whose control is gone gives null and is skipped.
        if (host::Control* control = host::ControlFromHandle(standIn)) control->Invalidate();
    }
}

void PreviewSheet::ShowFollowProblem(const std::string& problem) {
    // Kept in a member, so the line survives later calls of Refresh. An empty problem removes it.
    followProblem_ = problem;
    ShowFindings();
}

void PreviewSheet::ShowFindings() {
    const std::string text = FollowLine(followProblem_) + FindingsText(zova::CheckStyle(style_));
    findings_->SetCaption(text);
    const host::Rect bounds = findings_->Bounds();
    // The reserved height is the lower limit, so shorter findings do not shrink the sheet; only a
    // text longer than the reserve makes it grow.
    const std::int32_t height = std::max(reservedHeight_, TextHeight(*findings_, text));
    // In the usual case only the caption changes, and neither the label nor the form is resized.
    if (bounds.Height() == height) return;
    findings_->SetBounds({bounds.Left, bounds.Top, bounds.Right, bounds.Top + height});
    form_.SetClientSize(kSheetWidth, findings_->Bounds().Bottom + kMargin);
}
