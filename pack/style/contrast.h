#pragma once
// Contrast between colours by the WCAG 2 formula, and against a two-colour gradient at its
// worst and best points.

#include "host/gfx/color.h"

namespace zova {

// Relative luminance of an RGB colour (0 black to 1 white), from the sRGB channels.
double RelativeLuminance(host::Color rgb);

// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 for equal colours, 21 for black
// on white. System colours are resolved first.
double ContrastRatio(host::Color a, host::Color b);

struct ContrastRange {
    double Worst;
    double Best;
};

// The lowest and highest contrast of color against the colours of the gradient from start to
// end (every step of 1/255, channels rounded as the gradient engine rounds them).
ContrastRange ContrastOnGradient(host::Color color, host::Color start, host::Color end);
double WorstContrastOnGradient(host::Color color, host::Color start, host::Color end);

}  // namespace zova
