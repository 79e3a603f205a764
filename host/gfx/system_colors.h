#pragma once
// The host's system-colour table.
//
// Index  Name                 Default RGB      Used by
//   1    COLOR_BACKGROUND     58 110 165       desktop (unused here)
//   4    COLOR_MENU           212 208 200
//   5    COLOR_WINDOW         255 255 255      edit boxes, lists
//   6    COLOR_WINDOWFRAME    0 0 0
//   7    COLOR_MENUTEXT       0 0 0
//   8    COLOR_WINDOWTEXT     0 0 0            default font colour
//  13    COLOR_HIGHLIGHT      10 36 106        selected text and list rows
//  14    COLOR_HIGHLIGHTTEXT  255 255 255
//  15    COLOR_BTNFACE        212 208 200      forms, dialogs, host buttons
//  16    COLOR_BTNSHADOW      128 128 128      3-D edges, disabled text emboss
//  17    COLOR_GRAYTEXT       128 128 128
//  18    COLOR_BTNTEXT        0 0 0
//  20    COLOR_BTNHIGHLIGHT   255 255 255      3-D edges, disabled text emboss
//  21    COLOR_3DDKSHADOW     64 64 64
//  22    COLOR_3DLIGHT        212 208 200
//  23    COLOR_INFOTEXT       0 0 0
//  24    COLOR_INFOBK         255 255 225
// Every other index up to kSystemColorCount - 1 is black. An index outside the table resolves
// to black. A program may replace any entry; the change applies to every later resolution.

#include "host/gfx/color.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The indices of the system colours, with their Win32 values, and the size of the table.
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int kSystemColorCount = 31;

// The RGB value of a system colour index (GetSysColor); black for an unknown index.
Color GetSysColor(int index);

// Replaces one entry of the table; an index outside 0..kSystemColorCount-1 is ignored.
void SetSysColor(int index, Color rgb);

// Puts every entry back to the documented default.
void ResetSysColors();

// A colour value resolved to 0x00BBGGRR: system colours through the table, RGB unchanged
// (the top byte is cleared).
Color ResolveColor(Color color);

}  // namespace host

ZOVA_PUBLIC_END
