/*
 * Settles the enlargement factor in two stages: ChooseScale gathers the environment and display
 * values into a ScaleSources, and ScaleFrom walks them in order of priority without touching the
 * system itself. A source that is absent or unusable falls through to the next, ending at 1.
 */
#include "host/backend/sdl/sdl_scale_choice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/backend/sdl/x11_resources.h"

namespace host {
namespace {

constexpr double kDotsPerInchAtScaleOne = 96.0;

// std::from_chars reads "inf" and "nan" as numbers, so a value that parsed still has to pass this
// test.
bool InRange(double scale) {
    return std::isfinite(scale) && scale >= 1.0 && scale <= kMaxScale;
}

}  // namespace

std::optional<double> ScaleFromSetting(std::string_view value) {
    double scale = 0.0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, scale);
    // Parsing stops at the first character that does not fit, so "2x" yields 2 with stop short of
    // end and is refused.
    if (error != std::errc() || stop != end || !InRange(scale)) return std::nullopt;
    return scale;
}

std::optional<double> ScaleFromXftDpi(double dotsPerInch) {
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0.0) return std::nullopt;
    // 110 dpi is 4.58 quarters, rounded to 5, which gives 1.25. In the default rounding mode ties
    // go to the even quarter, so 108 dpi (4.5) gives 1.
    const double quarters = std::nearbyint(dotsPerInch / kDotsPerInchAtScaleOne * 4.0);
    return std::clamp(quarters / 4.0, 1.0, kMaxScale);
}

int ScaleFromDensity(float dotsPerInch) {
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0.0f) return 1;
    const float steps = std::floor(dotsPerInch / static_cast<float>(kDotsPerInchAtScaleOne) + 0.5f);
    // The clamp comes before the cast because converting a float beyond int's range is undefined.
    return static_cast<int>(std::clamp(steps, 1.0f, static_cast<float>(kMaxScale)));
}

double ScaleFrom(const ScaleSources& sources, std::string* ignored) {
    if (sources.ZovaScale != nullptr) {
        if (const std::optional<double> scale = ScaleFromSetting(sources.ZovaScale)) return *scale;
        if (ignored) {
            *ignored = std::string("ZOVA_SCALE=") + sources.ZovaScale +
                       " is not a factor from 1 to 4; it is ignored";
        }
    }
    if (sources.X11 && sources.XftDpi) {
        if (const std::optional<double> scale = ScaleFromXftDpi(*sources.XftDpi)) return *scale;
    }
    if (sources.X11 && sources.GdkScale != nullptr) {
        if (const std::optional<double> scale = ScaleFromSetting(sources.GdkScale)) return *scale;
    }
    if (sources.X11 && sources.DisplayDensity) return ScaleFromDensity(*sources.DisplayDensity);
    return 1.0;
}

double ChooseScale() {
    ScaleSources sources;
    sources.ZovaScale = std::getenv("ZOVA_SCALE");
    sources.GdkScale = std::getenv("GDK_SCALE");
    // The driver is null until SDL's video runs; X11 then stays false and only ZOVA_SCALE can
    // raise the factor.
    const char* driver = SDL_GetCurrentVideoDriver();
    sources.X11 = driver != nullptr && std::strcmp(driver, "x11") == 0;
    if (sources.X11) {
        sources.XftDpi = ReadXftDpi();
        float diagonal = 0.0f;
        if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0)
            sources.DisplayDensity = diagonal;
    }
    std::string ignored;
    const double scale = ScaleFrom(sources, &ignored);
    // Once for the process, however many times the backend starts.
    static bool reported = false;
    if (!ignored.empty() && !reported) {
        reported = true;
        std::fprintf(stderr, "%s\n", ignored.c_str());
    }
    return scale;
}

}  // namespace host
