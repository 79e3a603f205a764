#pragma once
// Helpers for pixel tests: bitmaps with known contents and text pictures of bitmaps, so that a
// failing expectation shows the picture it got.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"

namespace host_test {

using Legend = std::vector<std::pair<host::Color, char>>;

constexpr host::Color kWhite = 0xFFFFFF;  // '.' in kInkLegend: the untouched background
constexpr host::Color kInk = 0x000000;    // '#': what was drawn
constexpr host::Color kGuard = 0x0000FF;  // 'g', red: pixels outside the clip that must stay
extern const Legend kInkLegend;

// One character per pixel, rows separated by '\n'; a colour missing from the legend is '?'.
std::string PixelMap(const host::Bitmap& bitmap, const Legend& legend);

// Succeeds when bitmap's PixelMap equals expected. Otherwise writes the bitmap as <name>.png in
// the test output folder, so that a person can look, and fails showing both maps.
testing::AssertionResult MatchesMap(const host::Bitmap& bitmap, const std::string& expected,
                                    const Legend& legend, std::string_view name);

// The same for two bitmaps, compared pixel for pixel.
testing::AssertionResult SamePicture(const host::Bitmap& actual, const host::Bitmap& expected,
                                     const Legend& legend, std::string_view name);

// Rows of an expected picture joined by '\n', to compare with PixelMap.
std::string Rows(std::initializer_list<std::string_view> rows);

host::Bitmap FilledBitmap(std::int32_t width, std::int32_t height, host::Color color);

// Pixel (x, y) holds NumberedColor(x, y): every pixel tells where it came from (x, y < 256).
host::Bitmap NumberedBitmap(std::int32_t width, std::int32_t height);
constexpr host::Color NumberedColor(std::int32_t x, std::int32_t y) {
    return host::MakeRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x5A);
}

// The smallest rectangle holding every pixel that differs from background; empty when none does.
host::Rect InkBox(const host::Bitmap& bitmap, host::Color background = kWhite);

// The pixels of bitmap outside inner that differ from guard, as "(x,y)" items; empty when the
// guard is whole.
std::string BrokenGuard(const host::Bitmap& bitmap, host::Rect inner, host::Color guard);

// "(x,y)", for lists of wrong pixels in failure messages.
std::string PixelName(std::int32_t x, std::int32_t y);

}  // namespace host_test
