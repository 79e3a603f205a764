/*
 * Runs a fixed series of checks over a style; each reads the style and appends its findings to one
 * shared vector, so their order is the order of the calls. Text is judged by pairing an Ink with a
 * Look and taking the gradient's worst contrast, while a progress bar's fill is judged by its
 * best. Nothing in the style is changed, and its ControlScheme must not be null.
 */
#include "pack/style/style_check.h"

#include <cstdio>
#include <cstdlib>

#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "pack/style/contrast.h"

namespace zova {

namespace {

using Fields = std::vector<std::string_view>;

// One of the scheme's three looks: its gradient and the fields that hold it.
struct Look {
    const char* Name;
    host::Color Start;
    host::Color End;
    // A view of a string literal, so a finding can keep it after the Look is gone.
    std::string_view StartField;
    std::string_view EndField;
};

Look NormalLook(const TzColorScheme& s) {
    return {"normal", s.NormalStartColor, s.NormalEndColor, "NormalStartColor", "NormalEndColor"};
}
Look HotLook(const TzColorScheme& s) {
    return {"hot", s.HotStartColor, s.HotEndColor, "HotStartColor", "HotEndColor"};
}
Look PressedLook(const TzColorScheme& s) {
    return {"pressed", s.DownStartColor, s.DownEndColor, "DownStartColor", "DownEndColor"};
}

// A colour drawn on the looks, and the field it comes from (empty for a system colour).
struct Ink {
    // Opens the finding's sentence and is the subject of "reach", so it is worded in the plural.
    const char* What;
    host::Color Color;
    std::string_view Field;
};

// Rounds for the sentence only: 4.5 reads "4.50:1", while the rules compare the unrounded value.
std::string Ratio(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", ratio);
    return text;
}

void CheckContrast(const Ink& ink, const Look& look, std::vector<TzStyleFinding>& findings) {
    const double worst = WorstContrastOnGradient(ink.Color, look.Start, look.End);
    // A contrast of exactly kMinContrast passes.
    if (worst >= kMinContrast) return;
    Fields fields;
    // A system colour has no field in the style file, so then only the gradient's two fields are
    // named, the ones that can be changed to cure it.
    if (!ink.Field.empty()) fields.push_back(ink.Field);
    fields.push_back(look.StartField);
    fields.push_back(look.EndField);
    findings.push_back({fields, std::string(ink.What) + " on the " + look.Name +
                                    " look reach a contrast of only " + Ratio(worst) +
                                    " where the gradient is worst; at least " +
                                    Ratio(kMinContrast) + " is needed to read them."});
}

void CheckCaptions(const TzStyle& style, std::vector<TzStyleFinding>& findings) {
    const TzColorScheme& scheme = *style.ControlScheme;
    const Ink caption{"Captions", style.Font.FontColor, "FontColor"};
    const Ink hotCaption{"Hot-tracked captions", scheme.HotTextColor, "HotTextColor"};
    CheckContrast(caption, NormalLook(scheme), findings);
    // Every pair of caption and look is judged alone. With HotTrack on this loop can add four
    // findings, and the whole function six.
    for (const Look& look : {HotLook(scheme), PressedLook(scheme)}) {
        CheckContrast(caption, look, findings);
        if (style.HotTrack != 0) CheckContrast(hotCaption, look, findings);
    }
    const Ink grey{"Disabled captions (grey)", host::SystemColor(host::COLOR_BTNSHADOW), {}};
    CheckContrast(grey, NormalLook(scheme), findings);
}

void CheckMark(const TzStyle& style, std::vector<TzStyleFinding>& findings) {
    const TzColorScheme& scheme = *style.ControlScheme;
    const Ink mark{"Check marks", style.MarkColor, "MarkColor"};
    // A mark that is too faint on both looks gives two findings, each naming its own gradient
    // fields.
    for (const Look& look : {NormalLook(scheme), PressedLook(scheme)}) {
        CheckContrast(mark, look, findings);
    }
}

// Resolving first lets a system colour match a plain RGB value. All three channels must be near:
// 64 against 72 is still close, but a single channel at 64 against 73 tells the colours apart.
bool Close(host::Color a, host::Color b) {
    const host::Color x = host::ResolveColor(a);
    const host::Color y = host::ResolveColor(b);
    return std::abs(host::RedOf(x) - host::RedOf(y)) <= kIndistinguishable &&
           std::abs(host::GreenOf(x) - host::GreenOf(y)) <= kIndistinguishable &&
           std::abs(host::BlueOf(x) - host::BlueOf(y)) <= kIndistinguishable;
}

void CheckHotLook(const TzStyle& style, std::vector<TzStyleFinding>& findings) {
    const TzColorScheme& s = *style.ControlScheme;
    // A visible difference at either end of the gradient is enough to show the pointer, so the
    // rule is broken only when both ends are close.
    if (!Close(s.HotStartColor, s.NormalStartColor) || !Close(s.HotEndColor, s.NormalEndColor)) {
        return;
    }
    // With HotTrack on, a caption that changes colour marks the hot control even on an unchanged
    // background.
    if (style.HotTrack != 0 && !Close(s.HotTextColor, style.Font.FontColor)) return;
    Fields fields = {"HotStartColor", "HotEndColor", "NormalStartColor", "NormalEndColor"};
    // The caption colours are named only when HotTrack puts them to use; otherwise changing them
    // would not cure the finding.
    if (style.HotTrack != 0) fields.insert(fields.end(), {"HotTextColor", "FontColor"});
    findings.push_back({fields,
                        "The hot look cannot be told from the normal one: its colours "
                        "differ by at most " +
                            std::to_string(kIndistinguishable) +
                            " in every channel, so nothing shows where the pointer is."});
}

void CheckFontHeight(const TzStyle& style, std::vector<TzStyleFinding>& findings) {
    const std::int32_t height = style.Font.Height;
    // Compared with both limits rather than through abs, which overflows for the lowest 32-bit
    // value. -1000 and 1000 themselves pass.
    if (height < -kMaxFontHeight || height > kMaxFontHeight) {
        findings.push_back({{"FontHeight"},
                            "The font height " + std::to_string(height) +
                                " is no font size: it lies beyond " +
                                std::to_string(kMaxFontHeight) +
                                " pixels and would grow auto-sized controls "
                                "over their neighbours."});
        // A height out of range is never measured, and it gives one finding rather than two about
        // the same field.
        return;
    }
    // The measured line is used because Height alone does not tell it: the default of 0 names no
    // size, and the face matters too, which is why both fields are named below.
    const std::int32_t line = host::GetTextMetrics(style.Font).Height;
    if (line <= kCheckBoxHeight) return;
    findings.push_back({{"FontHeight", "FontFace"},
                        "A line of the font is " + std::to_string(line) +
                            " pixels tall and does not fit a check box of " +
                            std::to_string(kCheckBoxHeight) + " pixels."});
}

// A bar fills with the normal look over its host colour, which it takes from its parent: a
// form's button face, or the colour of the style's panels.
struct Track {
    const char* Name;
    host::Color Color;
};

void CheckProgressBar(const TzStyle& style, std::vector<TzStyleFinding>& findings) {
    const TzColorScheme& scheme = *style.ControlScheme;
    const Track tracks[] = {{"a form's button face", host::SystemColor(host::COLOR_BTNFACE)},
                            {"the style's panel colour", style.PanelColor}};
    // The best point counts here: a bar can be read if some part of its gradient stands out from
    // the track.
    for (const Track& track : tracks) {
        const double fill =
            ContrastOnGradient(track.Color, scheme.NormalStartColor, scheme.NormalEndColor).Best;
        if (fill >= kMinFillContrast) continue;
        findings.push_back({{"NormalStartColor", "NormalEndColor"},
                            std::string("A progress bar's fill stands out from its empty track (") +
                                track.Name + ") by at most " + Ratio(fill) + "; at least " +
                                Ratio(kMinFillContrast) + " is needed to see how far it is."});
        // One finding is enough, as both tracks would name the same fields. The form's face is
        // tried first, so it is the one named when both fail.
        break;
    }
    // A loop of its own, because the break above must not skip the caption rule: a style can fail
    // on both the fill and the caption.
    for (const Track& track : tracks) {
        // The empty track is one flat colour, so a single ratio replaces the walk along a
        // gradient.
        const double caption = ContrastRatio(style.Font.FontColor, track.Color);
        if (caption >= kMinContrast) continue;
        findings.push_back({{"FontColor"},
                            std::string("Progress bar captions on the empty track (") + track.Name +
                                ") reach a contrast of only " + Ratio(caption) + "; at least " +
                                Ratio(kMinContrast) + " is needed to read them."});
        break;
    }
}

void CheckFadeSpeed(const TzStyle& style, std::vector<TzStyleFinding>& findings) {
    // AnimSpeed is unsigned, so only the upper limit needs a test: 3 passes and 4 is reported.
    if (style.AnimSpeed <= kMaxAnimSpeed) return;
    findings.push_back({{"AnimSpeed"},
                        "The fade speed " + std::to_string(style.AnimSpeed) + " is outside 0 to " +
                            std::to_string(kMaxAnimSpeed) + ", the speeds the fade timer knows."});
}

}  // namespace

std::vector<TzStyleFinding> CheckStyle(const TzStyle& style) {
    // No check stops the ones after it, so one call reports everything found.
    std::vector<TzStyleFinding> findings;
    CheckCaptions(style, findings);
    CheckMark(style, findings);
    CheckHotLook(style, findings);
    CheckProgressBar(style, findings);
    CheckFontHeight(style, findings);
    CheckFadeSpeed(style, findings);
    return findings;
}

}  // namespace zova
