/*
 * Keeps one program-wide table of colours, which is looked up by index, changed entry by entry and
 * reset by copying freshly built defaults over it. A colour that names an entry is resolved
 * against what the table holds at that moment.
 */
#include "host/gfx/system_colors.h"

#include <array>

namespace host {
namespace {

using Table = std::array<Color, kSystemColorCount>;

Table DefaultTable() {
    // The braces zero the array, so indices not assigned below, such as 2 and 3, read as black.
    Table t{};
    t[COLOR_BACKGROUND] = MakeRgb(58, 110, 165);
    t[COLOR_MENU] = MakeRgb(212, 208, 200);
    t[COLOR_WINDOW] = MakeRgb(255, 255, 255);
    t[COLOR_WINDOWFRAME] = MakeRgb(0, 0, 0);
    t[COLOR_MENUTEXT] = MakeRgb(0, 0, 0);
    t[COLOR_WINDOWTEXT] = MakeRgb(0, 0, 0);
    t[COLOR_HIGHLIGHT] = MakeRgb(10, 36, 106);
    t[COLOR_HIGHLIGHTTEXT] = MakeRgb(255, 255, 255);
    t[COLOR_BTNFACE] = MakeRgb(212, 208, 200);
    t[COLOR_BTNSHADOW] = MakeRgb(128, 128, 128);
    t[COLOR_GRAYTEXT] = MakeRgb(128, 128, 128);
    t[COLOR_BTNTEXT] = MakeRgb(0, 0, 0);
    t[COLOR_BTNHIGHLIGHT] = MakeRgb(255, 255, 255);
    t[COLOR_3DDKSHADOW] = MakeRgb(64, 64, 64);
    t[COLOR_3DLIGHT] = MakeRgb(212, 208, 200);
    t[COLOR_INFOTEXT] = MakeRgb(0, 0, 0);
    t[COLOR_INFOBK] = MakeRgb(255, 255, 225);
    return t;
}

Table& CurrentTable() {
    // Built on first use, so a call during static initialisation elsewhere still finds it filled.
    static Table table = DefaultTable();
    return table;
}

}  // namespace

Color GetSysColor(int index) {
    if (index < 0 || index >= kSystemColorCount) return 0;
    return CurrentTable()[static_cast<std::size_t>(index)];
}

void SetSysColor(int index, Color rgb) {
    if (index < 0 || index >= kSystemColorCount) return;
    CurrentTable()[static_cast<std::size_t>(index)] = rgb & 0x00FFFFFFu;
}

void ResetSysColors() {
    CurrentTable() = DefaultTable();
}

Color ResolveColor(Color color) {
    // The low 16 bits are the index: 15 reads COLOR_BTNFACE, 31 or more gives black.
    if (IsSystemColor(color)) return GetSysColor(static_cast<int>(color & 0xFFFFu));
    return color & 0x00FFFFFFu;
}

}  // namespace host
