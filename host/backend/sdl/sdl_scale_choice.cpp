/*
 * Picks the enlargement factor. A valid ZOVA_SCALE wins; otherwise the first display's diagonal
 * density decides under X11, and other drivers or a failed query give 1.
 */
#include "host/backend/sdl/sdl_scale_choice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

constexpr float kDotsPerInchAtScaleOne = 96.0f;

}  // namespace

std::optional<int> ScaleFromSetting(std::string_view value) {
    // Exactly one digit from 1 to kMaxScale is accepted; "02" or "2x" count as no setting.
    if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kMaxScale) return std::nullopt;
    return value[0] - '0';
}

int ScaleFromDensity(float dotsPerInch) {
    if (!std::isfinite(dotsPerInch) || dotsPerInch <= 0.0f) return 1;
    // Adding a half before the floor rounds to the nearest step: 144 dpi gives 2, 143 gives 1.
    const float steps = std::floor(dotsPerInch / kDotsPerInchAtScaleOne + 0.5f);
    return static_cast<int>(std::clamp(steps, 1.0f, static_cast<float>(kMaxScale)));
}

int ChooseScale() {
    if (const char* setting = std::getenv("ZOVA_SCALE")) {
        if (const std::optional<int> scale = ScaleFromSetting(setting)) return *scale;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return 1;
    float diagonal = 0.0f;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0) return 1;
    return ScaleFromDensity(diagonal);
}

}  // namespace host
