#pragma once
// A style's check: what would make its controls hard to read or to use, found before a user
// sees it.
//
// The rules, each a finding when broken:
// - Captions against each look's background, by the WCAG 2 contrast formula at the gradient's
//   worst point, at least kMinContrast: the font colour on the normal look; the caption of the
//   hot and pressed looks (the font colour, and HotTextColor as well when HotTrack is on) on
//   theirs; the grey of disabled captions (COLOR_BTNSHADOW) on the normal look.
// - The check mark (MarkColor) against the box's normal and pressed looks, the same way.
// - A hot look that cannot be told from the normal one: its two colours, and with HotTrack the
//   caption colour, each within kIndistinguishable of the normal look's in every channel.
// - A progress bar whose fill (the normal look) stands out nowhere from its empty track by
//   kMinFillContrast, and its caption (the font colour) on that track below kMinContrast, for
//   either track a bar takes from its parent: a form's button face (COLOR_BTNFACE) or the
//   style's PanelColor. (On the fill, the caption is the one on the normal look above.)
// - A font whose line is taller than the demo's check boxes (kCheckBoxHeight pixels), or whose
//   height is no font size at all (beyond kMaxFontHeight pixels either way).
// - A fade speed outside 0..3.
// System colours are resolved through the host's system-colour table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/gfx/public_api.h"
#include "pack/style/style.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

// One thing that makes a style hard to read or use.
struct TzStyleFinding {
    // The style-file fields it is about, named as the style file's field table names them.
    std::vector<std::string_view> Fields;
    std::string Text;  // one readable sentence
};

// The rules' limits: the least contrast of text on its background, the per-channel difference under
// which two colours look the same, the check box's height, the largest font height and anim speed.
constexpr double kMinContrast = 3.0;
// A progress bar's fill against its empty track, at the fill's best point. The grey-caption
// rule keeps a normal look light, and white reaches only 1.33 on the pack's panel colour; a
// fill below 1.3 everywhere (a pale gradient that starts off-white) reads as an empty bar.
constexpr double kMinFillContrast = 1.3;
constexpr int kIndistinguishable = 8;  // of 255, per channel
constexpr std::int32_t kCheckBoxHeight = 17;
constexpr std::int32_t kMaxFontHeight = 1000;
constexpr std::uint8_t kMaxAnimSpeed = 3;

// The findings, in the order of the rules above; empty for a style that passes.
std::vector<TzStyleFinding> CheckStyle(const TzStyle& style);

}  // namespace zova

ZOVA_PUBLIC_END
