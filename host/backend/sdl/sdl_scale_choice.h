#pragma once
// How many screen pixels the SDL backend gives each pixel of the host: a whole factor from 1 to
// 4, so that forms keep their size on dense screens and every pixel stays sharp.
//
// ZOVA_SCALE=N in the environment (N from 1 to 4) sets it. Otherwise it follows the density of
// the first display as SDL reports it, one step per 96 dots per inch, halves up: 2 from 144,
// 3 from 240, 4 from 336. That is done under X11 only: other systems (Wayland, Windows, macOS)
// enlarge the windows of programs like ours by themselves, and a factor of ours would come on
// top of theirs. Without a density to go by, the factor is 1.

#include <optional>
#include <string_view>

namespace host {

constexpr int kMaxScale = 4;

// The factor a ZOVA_SCALE value asks for; nothing for anything but "1" to "4".
std::optional<int> ScaleFromSetting(std::string_view value);
// The factor for a display of that many dots per inch (1 for none or nonsense).
int ScaleFromDensity(float dotsPerInch);
// The factor for this process, from ZOVA_SCALE or the display; needs SDL's video running.
int ChooseScale();

}  // namespace host
