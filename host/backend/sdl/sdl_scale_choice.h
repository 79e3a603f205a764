#pragma once
// How many screen pixels the SDL backend gives each pixel of the host: a factor from 1 to 4,
// whole or not, so that forms keep their size on dense screens.
//
// In this order, the first that gives one:
//   1. ZOVA_SCALE in the environment: a number from 1 to 4 ("1.25", "2"). Any other value is
//      reported once on the standard error and ignored.
//   2. Under X11, the desktop's Xft.dpi resource (x11_resources.h): 96 is 1, 144 is 1.5, 192
//      is 2, in steps of a quarter.
//   3. Under X11, GDK_SCALE, as GTK programs read it there, a number from 1 to 4.
//   4. Under X11, the density of the first display as SDL reports it, one whole step per 96
//      dots per inch, halves up: 2 from 144, 3 from 240, 4 from 336.
// Otherwise the factor is 1: other systems (Wayland, Windows, macOS) enlarge the windows of
// programs like ours by themselves, and a factor of ours would come on top of theirs.

#include <optional>
#include <string>
#include <string_view>

namespace host {

constexpr double kMaxScale = 4.0;

// The factor a ZOVA_SCALE or GDK_SCALE value asks for; nothing for anything but a number from
// 1 to 4 with nothing around it.
std::optional<double> ScaleFromSetting(std::string_view value);
// The factor for a desktop's Xft.dpi: dpi / 96 to the nearest quarter, from 1 to 4 (nothing
// for a value that is not a positive number). Quarters, because a factor between them only
// makes the enlarged pixels more uneven, and desktops offer their scales in such steps.
std::optional<double> ScaleFromXftDpi(double dotsPerInch);
// The factor for a display of that many dots per inch (1 for none or nonsense).
int ScaleFromDensity(float dotsPerInch);

// Where the factor of this process comes from, as ChooseScale reads it.
struct ScaleSources {
    const char* ZovaScale = nullptr;  // the environment's values, nullptr when unset
    const char* GdkScale = nullptr;
    bool X11 = false;                     // SDL's video runs on X11
    std::optional<double> XftDpi;         // the desktop's resource, when set
    std::optional<float> DisplayDensity;  // SDL's diagonal dots per inch, when known
};
// The factor the sources give (see the top of this file); a ZOVA_SCALE it ignores is described
// in ignored.
double ScaleFrom(const ScaleSources& sources, std::string* ignored);
// The factor for this process, from its environment and display; needs SDL's video running.
double ChooseScale();

}  // namespace host
