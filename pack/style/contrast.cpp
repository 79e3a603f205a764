/*
 * Measures contrast from linearised channels, first between two colours and then along a gradient,
 * which is walked colour by colour while the lowest and highest ratio are kept. System colours are
 * resolved before their channels are read.
 */
#include "pack/style/contrast.h"

#include <algorithm>
#include <cmath>

#include "host/gfx/system_colors.h"
#include "pack/render/rounding.h"

namespace zova {

namespace {

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The difference is a signed int, so a channel may fall as well as rise: 200 to 100 at step 51 is
// 200 - 100 * 0.2 = 180.
std::uint8_t Between(std::uint8_t from, std::uint8_t to, int step) {
    return static_cast<std::uint8_t>(RoundHalfEven(from + (to - from) * (step / 255.0)));
}

}  // namespace

// Reads the channels directly, so the caller resolves a system colour first, as ContrastRatio
// does.
double RelativeLuminance(host::Color rgb) {
    return 0.2126 * Linear(host::RedOf(rgb)) + 0.7152 * Linear(host::GreenOf(rgb)) +
           0.0722 * Linear(host::BlueOf(rgb));
}

double ContrastRatio(host::Color a, host::Color b) {
    const double la = RelativeLuminance(host::ResolveColor(a));
    const double lb = RelativeLuminance(host::ResolveColor(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastRange ContrastOnGradient(host::Color color, host::Color start, host::Color end) {
    const host::Color from = host::ResolveColor(start);
    const host::Color to = host::ResolveColor(end);
    const double first = ContrastRatio(color, from);
    ContrastRange range{first, first};
    for (int step = 1; step <= 255; ++step) {
        const host::Color point =
            host::MakeRgb(Between(host::RedOf(from), host::RedOf(to), step),
                          Between(host::GreenOf(from), host::GreenOf(to), step),
                          Between(host::BlueOf(from), host::BlueOf(to), step));
        // The worst point may lie between the ends: grey 128 on black to white has about 5.3 and
        // 3.9 there, but 1 at step 128.
        const double ratio = ContrastRatio(color, point);
        range.Worst = std::min(range.Worst, ratio);
        range.Best = std::max(range.Best, ratio);
    }
    return range;
}

double WorstContrastOnGradient(host::Color color, host::Color start, host::Color end) {
    return ContrastOnGradient(color, start, end).Worst;
}

}  // namespace zova
