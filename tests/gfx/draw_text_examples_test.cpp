// The worked examples of DrawText on several lines: where lines break, what a line measures,
// overlong words, line breaks, alignment, DT_CALCRECT and the result, stopping at the bottom,
// end ellipses and prefix characters, all in DejaVu Sans at a character height of 11 (tmHeight
// 13). Each row is GDI's recorded result: the lines drawn from the top, one per 13 rows, with
// @x for a line that does not start at L; the width, height and result of DT_CALCRECT; the
// result of the drawing. A '·' is a space. Rows without prefix characters use DT_NOPREFIX.
//
// One row differs from GDI on purpose: "mmm\tiii" measures 33, not 40, because a TAB takes no
// room here (GDI shows it as the font's missing-glyph box, 7 wide).
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/text_layout.h"
#include "host/gfx/utf8.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using namespace host_test;

// Each row starts and ends with '|' and has seven cells: number, text, flags, the rectangle as
// L,T,R,B, the lines drawn, the measured "width x height, result", and the drawing's result. A
// line starting with "# " opens a group, and the numbers restart in each. The string is raw, so
// "\n" reaches the parser as a backslash and a letter. Row 1 of breaks: the rectangle is 58 - 10 =
// 48 wide, the text falls into four lines, and 4 * 13 = 52 is the measured height as well as both
// results.
constexpr std::string_view kExamples = R"rows(
# breaks
| 1 | "well-known·fact-checker" | LEFT WORDBREAK | 10,5,58,105 | "well-" "known·" "fact-" "checker" | 44 x 52, 52 | 52 |
| 2 | "well-known" | LEFT WORDBREAK | 10,5,40,105 | "well-" "known" | 36 x 26, 26 | 26 |
| 3 | "mmm-iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm-" "iii" | 37 x 26, 26 | 26 |
| 4 | "mmm-123" | LEFT WORDBREAK | 10,5,50,105 | "mmm-123" | 58 x 13, 13 | 13 |
| 5 | "-mmm" | LEFT WORDBREAK | 10,5,30,105 | "-" "mmm" | 33 x 26, 26 | 26 |
| 6 | "mmm/iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm/" "iii" | 37 x 26, 26 | 26 |
| 7 | "12/34" | LEFT WORDBREAK | 10,5,30,105 | "12/34" | 32 x 13, 13 | 13 |
| 8 | "mmm!iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm!" "iii" | 37 x 26, 26 | 26 |
| 9 | "mmm?iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm?" "iii" | 39 x 26, 26 | 26 |
| 10 | "mmm}iii" | LEFT WORDBREAK | 10,5,52,105 | "mmm}" "iii" | 40 x 26, 26 | 26 |
| 11 | "mmm)iii" | LEFT WORDBREAK | 10,5,48,105 | "mmm)iii" | 46 x 13, 13 | 13 |
| 12 | "mmm\|iii" | LEFT WORDBREAK | 10,5,48,105 | "mmm\|" "iii" | 37 x 26, 26 | 26 |
| 13 | "mmm\tiii" | LEFT WORDBREAK | 10,5,51,105 | "mmm\t" "iii" | 33 x 26, 26 | 26 |
| 14 | "mmm$iii" | LEFT WORDBREAK | 10,5,51,105 | "mmm" "$iii" | 33 x 26, 26 | 26 |
| 15 | "mmm%iii" | LEFT WORDBREAK | 10,5,54,105 | "mmm" "%iii" | 33 x 26, 26 | 26 |
| 16 | "12%34" | LEFT WORDBREAK | 10,5,32,105 | "12%34" | 38 x 13, 13 | 13 |
| 17 | "mmm.iii" | LEFT WORDBREAK | 10,5,48,105 | "mmm.iii" | 46 x 13, 13 | 13 |
| 18 | "mmm·(iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm·" "(iii" | 37 x 26, 26 | 26 |
| 19 | "mmm·!iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm·!iii" | 50 x 13, 13 | 13 |
| 20 | "mmm·/iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm·/iii" | 50 x 13, 13 | 13 |
| 21 | "mmm·)iii" | LEFT WORDBREAK | 10,5,50,105 | "mmm·)iii" | 50 x 13, 13 | 13 |
| 22 | "(·mmmm" | LEFT WORDBREAK | 10,5,40,105 | "(·mmmm" | 52 x 13, 13 | 13 |
| 23 | "well·-known" | LEFT WORDBREAK | 10,5,40,105 | "well·-" "known" | 36 x 26, 26 | 26 |
| 24 | "a-b-c-d-e-f" | LEFT WORDBREAK | 10,5,30,105 | "a-" "b-" "c-" "d-" "e-f" | 15 x 65, 65 | 65 |
# spaces
| 1 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,105 | "Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 2 | "Save·as·new·file" | RIGHT WORDBREAK | 10,5,58,105 | "Save"@30 "as·new"@18 "file"@41 | 40 x 39, 39 | 39 |
| 3 | "Save·as·new·file" | CENTER WORDBREAK | 10,5,58,105 | "Save"@20 "as·new"@14 "file"@25 | 40 x 39, 39 | 39 |
| 4 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,59,105 | "Save·as·" "new·file" | 49 x 26, 26 | 26 |
| 5 | "Save·as·new·file" | RIGHT WORDBREAK | 10,5,59,105 | "Save·as"@14 "new·file"@15 | 45 x 26, 26 | 26 |
| 6 | "Save·as·new·file" | CENTER WORDBREAK | 10,5,59,105 | "Save·as"@12 "new·file"@12 | 45 x 26, 26 | 26 |
| 7 | "Save··as···new·file" | LEFT WORDBREAK | 10,5,38,105 | "Save" "·" "as···" "new·" "file" | 28 x 65, 65 | 65 |
| 8 | "Save··as···new·file" | RIGHT WORDBREAK | 10,5,38,105 | "Save"@10 ""@38 "as··"@17 "new"@15 "file"@21 | 28 x 65, 65 | 65 |
| 9 | "Save··as···new·file" | LEFT WORDBREAK | 10,5,40,105 | "Save" "·as···" "new·" "file" | 29 x 52, 52 | 52 |
| 10 | "Save··as···new·file" | RIGHT WORDBREAK | 10,5,40,105 | "Save"@12 "·as··"@15 "new"@17 "file"@23 | 28 x 52, 52 | 52 |
| 11 | "Save··as···new·file" | LEFT WORDBREAK | 10,5,42,105 | "Save·" "as···" "new·" "file" | 32 x 52, 52 | 52 |
| 12 | "Save··as···new·file" | RIGHT WORDBREAK | 10,5,42,105 | "Save·"@10 "as··"@21 "new"@19 "file"@25 | 32 x 52, 52 | 52 |
| 13 | "Save··as···new·file" | LEFT WORDBREAK | 10,5,46,105 | "Save··" "as···" "new·" "file" | 36 x 52, 52 | 52 |
| 14 | "Save··as···new·file" | RIGHT WORDBREAK | 10,5,46,105 | "Save·"@14 "as··"@25 "new"@23 "file"@29 | 32 x 52, 52 | 52 |
| 15 | "··Save·as·new·file" | LEFT WORDBREAK | 10,5,58,105 | "··Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 16 | "··Save·as·new·file" | RIGHT WORDBREAK | 10,5,58,105 | "··Save"@22 "as·new"@18 "file"@41 | 40 x 39, 39 | 39 |
| 17 | "Save·as·new·file··" | RIGHT WORDBREAK | 10,5,58,105 | "Save"@30 "as·new"@18 "file··"@33 | 40 x 39, 39 | 39 |
| 18 | "file········" | LEFT WORDBREAK | 10,5,50,105 | "file·····" "··" | 37 x 26, 26 | 26 |
| 19 | "x··········y" | LEFT WORDBREAK | 10,5,50,105 | "x········" "·y" | 39 x 26, 26 | 26 |
| 20 | "···········y" | RIGHT WORDBREAK | 10,5,50,105 | "··········"@10 "y"@43 | 40 x 26, 26 | 26 |
| 21 | "··mmmmmmmm" | RIGHT WORDBREAK | 10,5,40,105 | "·"@36 "mmmmmmmm"@-48 | 88 x 26, 26 | 26 |
# long words
| 1 | "Supercalifragilistic" | LEFT WORDBREAK | 10,5,50,105 | "Supercalifragilistic" | 103 x 13, 13 | 13 |
| 2 | "Supercalifragilistic" | RIGHT WORDBREAK | 10,5,50,105 | "Supercalifragilistic"@-53 | 103 x 13, 13 | 13 |
| 3 | "Supercalifragilistic" | CENTER WORDBREAK | 10,5,50,105 | "Supercalifragilistic"@-21 | 103 x 13, 13 | 13 |
| 4 | "ab·Supercalifragilistic·cd" | LEFT WORDBREAK | 10,5,58,105 | "ab·" "Supercalifragilistic" "cd" | 103 x 39, 39 | 39 |
| 5 | "ab·Supercalifragilistic·cd" | RIGHT WORDBREAK | 10,5,58,105 | "ab"@44 "Supercalifragilistic"@-45 "cd"@45 | 103 x 39, 39 | 39 |
| 6 | "Save··as···new·file" | LEFT WORDBREAK | 10,5,30,105 | "Save" "·" "as·" "·" "new" "file" | 28 x 78, 78 | 78 |
| 7 | "Save··as···new·file" | CENTER WORDBREAK | 10,5,28,105 | "Save"@5 ""@19 "as·"@10 ""@19 "new"@7 "file"@10 | 28 x 78, 78 | 78 |
| 8 | "mmmmm-iiii·mm" | LEFT WORDBREAK | 10,5,30,105 | "mmmmm-iiii" "mm" | 71 x 26, 26 | 26 |
| 9 | "mmmmm-iiii" | LEFT WORDBREAK | 10,5,70,105 | "mmmmm-" "iiii" | 59 x 26, 26 | 26 |
| 10 | "mmmmm·!iii" | LEFT WORDBREAK | 10,5,30,105 | "mmmmm" "!iii" | 55 x 26, 26 | 26 |
| 11 | "mmm··!iii" | RIGHT WORDBREAK | 10,5,50,105 | "mmm·"@13 "!iii"@37 | 37 x 26, 26 | 26 |
| 12 | "(·mmmmm·ab" | LEFT WORDBREAK | 10,5,20,105 | "(·mmmmm" "ab" | 63 x 26, 26 | 26 |
| 13 | "Supercalifragilistic·" | LEFT WORDBREAK | 10,5,50,105 | "Supercalifragilistic" | 103 x 13, 13 | 13 |
| 14 | "Supercalifragilistic··" | LEFT WORDBREAK | 10,5,50,105 | "Supercalifragilistic" "·" | 103 x 26, 26 | 26 |
| 15 | "Supercalifragilistic\ncd" | LEFT WORDBREAK | 10,5,50,105 | "Supercalifragilistic" "" "cd" | 103 x 39, 39 | 39 |
| 16 | "Supercalifragilistic·\ncd" | LEFT WORDBREAK | 10,5,50,105 | "Supercalifragilistic" "" "cd" | 103 x 39, 39 | 39 |
| 17 | "Supercalifragilistic\n" | LEFT WORDBREAK | 10,5,50,105 | "Supercalifragilistic" "" | 103 x 26, 26 | 26 |
| 18 | "ab·cd" | LEFT WORDBREAK | 10,5,10,105 | "ab" "cd" | 14 x 26, 26 | 26 |
| 19 | "ab\ncd" | LEFT WORDBREAK | 10,5,10,105 | "ab" "" "cd" | 14 x 39, 39 | 39 |
| 20 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,5,105 | "Save·as·new·file" | 93 x 13, 13 | 13 |
# line breaks
| 1 | "ab\ncd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 "cd"@57 | 14 x 26, 26 | 26 |
| 2 | "ab\rcd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 "cd"@57 | 14 x 26, 26 | 26 |
| 3 | "ab\r\ncd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 "cd"@57 | 14 x 26, 26 | 26 |
| 4 | "ab\n\rcd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 "cd"@57 | 14 x 26, 26 | 26 |
| 5 | "ab\r\rcd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 ""@70 "cd"@57 | 14 x 39, 39 | 39 |
| 6 | "ab\n\ncd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 ""@70 "cd"@57 | 14 x 39, 39 | 39 |
| 7 | "ab\r\n\r\ncd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 ""@70 "cd"@57 | 14 x 39, 39 | 39 |
| 8 | "ab\n\r\n\rcd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 ""@70 "cd"@57 | 14 x 39, 39 | 39 |
| 9 | "ab\r\n\ncd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 ""@70 "cd"@57 | 14 x 39, 39 | 39 |
| 10 | "\nab" | RIGHT WORDBREAK | 10,5,70,105 | ""@70 "ab"@56 | 14 x 26, 26 | 26 |
| 11 | "ab\n" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 | 14 x 13, 13 | 13 |
| 12 | "ab\n\n" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 ""@70 | 14 x 26, 26 | 26 |
| 13 | "\n" | RIGHT WORDBREAK | 10,5,70,105 | ""@70 | 0 x 13, 13 | 13 |
| 14 | "" | RIGHT WORDBREAK | 10,5,70,105 | (nothing) | 0 x 0, 13 | 13 |
| 15 | "ab·\ncd" | RIGHT WORDBREAK | 10,5,70,105 | "ab·"@52 "cd"@57 | 18 x 26, 26 | 26 |
| 16 | "ab\n·cd" | RIGHT WORDBREAK | 10,5,70,105 | "ab"@56 "·cd"@53 | 17 x 26, 26 | 26 |
| 17 | "Save·as\n·new·file" | LEFT WORDBREAK | 10,5,50,105 | "Save·" "as" "·new·" "file" | 32 x 52, 52 | 52 |
| 18 | "Save·as·\nnew·file" | RIGHT WORDBREAK | 10,5,50,105 | "Save"@22 "as·"@33 "new"@27 "file"@33 | 28 x 52, 52 | 52 |
| 19 | "Mmmmmmm\nab·cd" | LEFT | 10,5,50,105 | "Mmmmmmm" "ab·cd" | 75 x 26, 26 | 26 |
| 20 | "ab\n\ncd" | CENTER | 10,5,70,105 | "ab"@33 ""@40 "cd"@33 | 14 x 39, 39 | 39 |
# alignment
| 1 | "Save·as·new·file" | CENTER WORDBREAK | 10,5,58,105 | "Save"@20 "as·new"@14 "file"@25 | 40 x 39, 39 | 39 |
| 2 | "Save·as·new·file" | CENTER WORDBREAK | 10,5,59,105 | "Save·as"@12 "new·file"@12 | 45 x 26, 26 | 26 |
| 3 | "Save··as···new·file" | CENTER WORDBREAK | 10,5,46,105 | "Save·"@12 "as··"@17 "new"@16 "file"@19 | 32 x 52, 52 | 52 |
| 4 | "Supercalifragilistic" | CENTER WORDBREAK | -30,5,10,105 | "Supercalifragilistic"@-61 | 103 x 13, 13 | 13 |
| 5 | "Supercalifragilistic" | CENTER WORDBREAK | -31,5,9,105 | "Supercalifragilistic"@-62 | 103 x 13, 13 | 13 |
| 6 | "Mmmmmmm" | CENTER | -7,5,8,105 | "Mmmmmmm"@-37 | 75 x 13, 13 | 13 |
| 7 | "Mmmmmmm" | CENTER | -8,5,7,105 | "Mmmmmmm"@-38 | 75 x 13, 13 | 13 |
| 8 | "Save·as·new·file" | LEFT VCENTER WORDBREAK | 10,5,58,105 | "Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 9 | "Save·as·new·file" | RIGHT BOTTOM WORDBREAK | 10,5,58,105 | "Save"@30 "as·new"@18 "file"@41 | 40 x 39, 39 | 39 |
| 10 | "ab\ncd" | CENTER VCENTER | 10,5,50,105 | "ab"@23 "cd"@23 | 14 x 26, 26 | 26 |
| 11 | "ab\ncd" | LEFT BOTTOM | 10,5,50,105 | "ab" "cd" | 14 x 26, 26 | 26 |
| 12 | "OK" | CENTER VCENTER WORDBREAK | 10,5,70,35 | "OK"@32 | 16 x 13, 13 | 13 |
| 13 | "Cancel" | RIGHT BOTTOM WORDBREAK | 10,5,70,35 | "Cancel"@32 | 38 x 13, 13 | 13 |
| 14 | "Apply·changes" | CENTER WORDBREAK | 10,5,50,105 | "Apply"@14 "changes"@6 | 47 x 26, 26 | 26 |
| 15 | "Apply·changes" | RIGHT WORDBREAK | 10,5,50,105 | "Apply"@18 "changes"@3 | 47 x 26, 26 | 26 |
# bottom
| 1 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,-5 | "Save·" | 44 x 39, 39 | 13 |
| 2 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,5 | "Save·" | 44 x 39, 39 | 13 |
| 3 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,17 | "Save·" | 44 x 39, 39 | 13 |
| 4 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,18 | "Save·" "as·new·" | 44 x 39, 39 | 26 |
| 5 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,19 | "Save·" "as·new·" | 44 x 39, 39 | 26 |
| 6 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,30 | "Save·" "as·new·" | 44 x 39, 39 | 26 |
| 7 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,31 | "Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 8 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,32 | "Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 9 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,58,57 | "Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 10 | "Save·as·new·file" | LEFT WORDBREAK NOCLIP | 10,5,30,25 | "Save" "as·" "new" "file" | 28 x 52, 52 | 52 |
| 11 | "Save·as·new·file" | LEFT WORDBREAK | 10,5,30,25 | "Save" "as·" | 28 x 52, 52 | 26 |
| 12 | "ab\ncd\nef" | LEFT | 10,5,70,19 | "ab" "cd" | 14 x 39, 39 | 26 |
| 13 | "ab\ncd\nef" | LEFT | 10,5,70,17 | "ab" | 14 x 39, 39 | 13 |
| 14 | "" | LEFT WORDBREAK | 10,5,70,105 | (nothing) | 0 x 0, 13 | 13 |
| 15 | "\n" | LEFT WORDBREAK | 10,5,70,105 | "" | 0 x 13, 13 | 13 |
| 16 | "Save·as·new·file" | RIGHT WORDBREAK | 10,5,58,105 | "Save"@30 "as·new"@18 "file"@41 | 40 x 39, 39 | 39 |
# ellipsis
| 1 | "Supercalifragilistic" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Supe..." | 40 x 13, 13 | 13 |
| 2 | "ab·Supercalifragilistic" | RIGHT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "ab"@36 "Supe..."@10 | 40 x 26, 26 | 26 |
| 3 | "Supercalifragilistic·ab" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Supercalifragilistic" "ab" | 103 x 26, 26 | 26 |
| 4 | "Supercalifragilistic·" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Supe..." | 40 x 13, 13 | 13 |
| 5 | "Supercalifragilistic··" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Supercalifragilistic" "·" | 103 x 26, 26 | 26 |
| 6 | "Supercalifragilistic\n" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Supe..." "" | 40 x 26, 26 | 26 |
| 7 | "Mmmmmmm\n\n" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Mmmmmmm" "" "" | 75 x 39, 39 | 39 |
| 8 | "Mmmmmmm\nMmmmmmm" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Mmmmmmm" "" "Mm..." | 75 x 39, 39 | 39 |
| 9 | "Mmmmmmm\nMmmmmmm" | LEFT END_ELLIPSIS | 10,5,50,105 | "Mmmmmmm" "Mm..." | 75 x 26, 26 | 26 |
| 10 | "Mmmmmmm·Mmmmmmm" | CENTER WORDBREAK END_ELLIPSIS | 10,5,50,105 | "Mmmmmmm"@-7 "Mm..."@14 | 75 x 26, 26 | 26 |
| 11 | "Save·as·new·file·and·more" | LEFT WORDBREAK END_ELLIPSIS | 10,5,58,29 | "Save·" "as·ne..." | 46 x 52, 52 | 26 |
| 12 | "Save·as·new·file·and·more" | LEFT WORDBREAK END_ELLIPSIS NOCLIP | 10,5,58,29 | "Save·" "as·new·" "file·and·" "more" | 46 x 52, 52 | 52 |
| 13 | "ab·Supercalifragilistic" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,16 | "ab·..." | 40 x 26, 26 | 13 |
| 14 | "ab·Supercalifragilistic" | RIGHT WORDBREAK END_ELLIPSIS | 10,5,50,16 | "ab..."@24 | 40 x 26, 26 | 13 |
| 15 | "ab·cd\nSupercalifragilistic" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,16 | "ab·c..." | 40 x 26, 26 | 13 |
| 16 | "ab\ncd\nef" | LEFT WORDBREAK END_ELLIPSIS | 10,5,70,16 | "ab..." | 14 x 39, 39 | 13 |
| 17 | "ab\n" | LEFT WORDBREAK END_ELLIPSIS | 10,5,70,16 | "ab..." | 14 x 13, 13 | 13 |
| 18 | "ab" | LEFT WORDBREAK END_ELLIPSIS | 10,5,70,16 | "ab" | 14 x 13, 13 | 13 |
| 19 | "ab\n\ncd" | LEFT WORDBREAK END_ELLIPSIS | 10,5,70,29 | "ab" "..." | 14 x 39, 39 | 26 |
| 20 | "Mmmmmmm·ab" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,16 | "Mm..." | 75 x 26, 26 | 13 |
| 21 | "Save·as·new·file" | CENTER VCENTER NOPREFIX END_ELLIPSIS WORDBREAK | 10,5,58,25 | "Save"@20 "as·ne..."@12 | 40 x 39, 39 | 26 |
# prefixes
| 1 | "&Save·as·new·file" | LEFT WORDBREAK | 10,5,58,105 | "&Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 2 | "Save·&as·new·file" | LEFT WORDBREAK | 10,5,58,105 | "Save·" "&as·new·" "file" | 44 x 39, 39 | 39 |
| 3 | "Save·as·ne&w·file" | RIGHT WORDBREAK | 10,5,58,105 | "Save"@30 "as·ne&w"@18 "file"@41 | 40 x 39, 39 | 39 |
| 4 | "Save·as·new·fil&e" | CENTER WORDBREAK | 10,5,58,105 | "Save"@20 "as·new"@14 "fil&e"@25 | 40 x 39, 39 | 39 |
| 5 | "Save&&·as·new·file" | LEFT WORDBREAK | 10,5,58,105 | "Save&&·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 6 | "Save·&&as·new·file" | LEFT WORDBREAK | 10,5,58,105 | "Save·" "&&as·" "new·file" | 44 x 39, 39 | 39 |
| 7 | "&&Save·as·new·file" | LEFT WORDBREAK | 10,5,58,105 | "&&Save·" "as·new·" "file" | 44 x 39, 39 | 39 |
| 8 | "Save·as&" | LEFT WORDBREAK | 10,5,40,105 | "Save" "as&" | 28 x 26, 26 | 26 |
| 9 | "&Apply·&changes" | LEFT WORDBREAK | 10,5,50,105 | "&Apply·" "&changes" | 47 x 26, 26 | 26 |
| 10 | "&Supercalifragilistic" | LEFT WORDBREAK | 10,5,50,105 | "&Supercalifragilistic" | 103 x 13, 13 | 13 |
| 11 | "Save·as·new·fi&le" | LEFT WORDBREAK | 10,5,54,105 | "Save·" "as·new·" "fi&le" | 44 x 39, 39 | 39 |
| 12 | "S&ave·a&s·n&ew·f&ile" | LEFT WORDBREAK | 10,5,59,105 | "S&ave·a&s·" "n&ew·f&ile" | 49 x 26, 26 | 26 |
| 13 | "&Cancel" | CENTER WORDBREAK | 10,5,30,105 | "&Cancel"@1 | 38 x 13, 13 | 13 |
| 14 | "O&K·&Cancel" | RIGHT WORDBREAK | 10,5,50,105 | "O&K"@34 "&Cancel"@12 | 38 x 26, 26 | 26 |
| 15 | "a&&b·c&&d·e&&f" | LEFT WORDBREAK | 10,5,40,105 | "a&&b·" "c&&d·" "e&&f" | 27 x 39, 39 | 39 |
| 16 | "&Supercalifragilistic" | LEFT WORDBREAK END_ELLIPSIS | 10,5,50,105 | "&Supe..." | 40 x 13, 13 | 13 |
)rows";

// One line of the drawing, with dots already turned into spaces and escapes resolved. Text may be
// empty: such a line shows nothing but still takes up its 13 rows, so it has to stay in the list
// to keep the lines after it at the right height.
struct ExpectedLine {
    std::string Text;
    // No number could stand for "not given", because negative positions are real: right-aligned
    // "mmmmmmmm" of width 88 in 10..40 starts at 40 - 88 = -48.
    std::optional<std::int32_t> X;  // L when not given
};

// One parsed row. Lines and Result describe what is drawn before the bottom stops it, while
// Measured and MeasuredResult describe the whole text, so the two pairs may differ: in bottom #1
// one line is drawn with result 13, but three lines are measured with height 39.
struct Example {
    std::string Name;  // group and number
    std::string Text;
    // Holds DT_NOPREFIX for every group but "prefixes", even where the row does not name it.
    std::uint32_t Flags = 0;
    // As given to DrawText, before kOrigin is added. The bottom may lie above the top, as in
    // bottom #1 with 5 and -5, and the left may be negative.
    Rect R;
    // From the top down without gaps, since the index decides the row a line is drawn on. Empty
    // for a "(nothing)" cell.
    std::vector<ExpectedLine> Lines;
    Size Measured;
    // Kept apart from Measured.Height because they differ for an empty text, which measures 0 x 0
    // but returns 13.
    std::int32_t MeasuredResult = 0;
    std::int32_t Result = 0;
};

// The table's cells, split at '|' but not at "\|".
std::vector<std::string> Cells(std::string_view row) {
    // Starts with one empty cell that collects whatever stands before the first '|', so that
    // back() is valid from the first character on.
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The test for i == 0 comes first, as there is no character before the row's first '|' to
        // look at. The backslash of "\|" stays in the cell here; QuotedItems removes it later.
        if (row[i] == '|' && (i == 0 || row[i - 1] != '\\')) {
            cells.emplace_back();
        } else {
            cells.back() += row[i];
        }
    }
    // The outer bars leave an empty piece at each end: eight bars give nine pieces, of which the
    // middle seven are returned. They keep the spaces around their content. A row needs at least
    // one '|', or the range would run backwards.
    return std::vector<std::string>(cells.begin() + 1, cells.end() - 1);
}

// Takes the character after the backslash, not the pair.
char Unescaped(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        // Any other character stands for itself, which is how the "\|" that Cells left whole
        // becomes a plain '|'.
        default:
            return c;
    }
}

// The quoted strings of a cell, each with the @x that may follow it.
std::vector<ExpectedLine> QuotedItems(std::string_view cell) {
    // The dot is two bytes in UTF-8, so it is matched as a pair and not through a single char.
    constexpr std::string_view kDot = "\xC2\xB7";  // '·'
    std::vector<ExpectedLine> items;
    // A cell without quotes, such as (nothing), skips the loop and gives an empty list, whereas ""
    // gives one item with empty text. The two mean different things: no line at all, or one empty
    // line.
    std::size_t i = cell.find('"');
    while (i != std::string_view::npos) {
        ExpectedLine item;
        // The first ++i steps over the opening quote, and the loop leaves i on the closing one.
        // The end of the cell is not tested, so each opening quote in the table must have its
        // partner.
        for (++i; cell[i] != '"'; ++i) {
            // Near the end of the cell substr gives a shorter view, which simply compares unequal.
            if (cell.substr(i, kDot.size()) == kDot) {
                item.Text += ' ';
                // Skips all but the last byte of the dot; the loop's own ++i takes that one.
                i += kDot.size() - 1;
            } else {
                // The ++i consumes the escaped character together with its backslash, so the loop
                // condition does not see it and an escaped quote would not end the string.
                item.Text += cell[i] == '\\' ? Unescaped(cell[++i]) : cell[i];
            }
        }
        // The '@' has to follow the closing quote directly. stoi accepts a minus sign and stops at
        // the first character that is not a digit, so the items after it do no harm: from 30
        // "as·new"@18 it reads 30.
        if (i + 1 < cell.size() && cell[i + 1] == '@')
            item.X = std::stoi(std::string(cell.substr(i + 2)));
        items.push_back(item);
        // Goes on behind the closing quote; starting at i itself would take that quote for the
        // next opening one.
        i = cell.find('"', i + 1);
    }
    return items;
}

// Combines the names in a flags cell, in whatever order they stand. An unknown name fails the
// running test and adds nothing to the result, so a typing error in the table cannot quietly turn
// into a row with fewer flags.
std::uint32_t FlagsOf(const std::string& names) {
    // Each name used in the table needs an entry here, including those like LEFT that only spell
    // out a default, because the check below asks whether the name was found.
    const std::pair<std::string_view, std::uint32_t> known[] = {
        {"LEFT", DT_LEFT},       {"RIGHT", DT_RIGHT},       {"CENTER", DT_CENTER},
        {"VCENTER", DT_VCENTER}, {"BOTTOM", DT_BOTTOM},     {"WORDBREAK", DT_WORDBREAK},
        {"NOCLIP", DT_NOCLIP},   {"NOPREFIX", DT_NOPREFIX}, {"END_ELLIPSIS", DT_END_ELLIPSIS},
    };
    std::uint32_t flags = 0;
    std::istringstream words(names);
    // Reading with >> skips runs of blanks, so the spaces that Cells leaves around the names do
    // not matter.
    for (std::string word; words >> word;) {
        // Tracked apart from flags, since a change in flags would not prove a match: a known name
        // may repeat a bit that is already set.
        bool found = false;
        for (const auto& [name, flag] : known) {
            if (word == name) flags |= flag, found = true;
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(found) << word;
    }
    return flags;
}

// Reads the table from top to bottom and gives each row the group of the last '#' line above it.
// The fields are taken by cell position, so a new column in the table means new indexes here.
std::vector<Example> ParseExamples() {
    std::vector<Example> examples;
    std::string group;
    std::istringstream rows{std::string(kExamples)};
    for (std::string row; std::getline(rows, row);) {
        // The raw string begins with a line break, so the first line read is empty; row[0] and
        // Cells both need a line with content.
        if (row.empty()) continue;
        if (row[0] == '#') {
            // Drops the "# " in front of the name. The remaining text must match exactly, as
            // "prefixes" is compared below.
            group = row.substr(2);
            continue;
        }
        const std::vector<std::string> cells = Cells(row);
        Example e;
        // The number alone would not tell rows apart, since each group counts from 1. It is kept
        // as text and never converted.
        e.Name = group + " #" + cells[0];
        // at(0) throws if the cell has no quoted string, so a malformed row stops the parsing at
        // once. An empty text must therefore be written as "".
        e.Text = QuotedItems(cells[1]).at(0).Text;
        // Only the "prefixes" group has '&' interpreted. A row that names NOPREFIX itself, like
        // ellipsis #21, is unaffected by the second OR.
        e.Flags = FlagsOf(cells[2]) | (group == "prefixes" ? 0 : DT_NOPREFIX);
        // %d skips the leading space and accepts negative numbers, as in "-30,5,10,105".
        std::sscanf(cells[3].c_str(), "%d,%d,%d,%d", &e.R.Left, &e.R.Top, &e.R.Right, &e.R.Bottom);
        e.Lines = QuotedItems(cells[4]);
        // "44 x 52, 52" becomes width 44, height 52 and result 52; the " x " and the comma have to
        // stand in the cell as they do in the format.
        std::sscanf(cells[5].c_str(), "%d x %d, %d", &e.Measured.Width, &e.Measured.Height,
                    &e.MeasuredResult);
        e.Result = std::stoi(cells[6]);
        examples.push_back(e);
    }
    return examples;
}

// The pictures are drawn through an origin that brings every example's lines into view.
constexpr Point kOrigin{64, 0};
// With kOrigin the picture shows x from -64 to 95 and y from 0 to 109. The leftmost line starts at
// -62 and so lands in column 2; the tallest drawing has six lines and ends at 5 + 78 = 83. A new
// row beyond these limits would have part of its ink cut off in both pictures and be compared only
// in part.
constexpr Size kPicture{160, 110};
// Must stay the cell height of DejaVu11(): it places the expected lines and decides in DrawnLines
// how many there are.
constexpr std::int32_t kLineHeight = 13;

// Draws the whole example in one call and checks the result on the way. The canvas clip is the
// entire bitmap, so it is DrawText itself that has to clip to the rectangle; Expected gets the
// same cut from its canvas instead.
Bitmap Drawn(const Example& e) {
    Bitmap bitmap = FilledBitmap(kPicture.Width, kPicture.Height, kWhite);
    Canvas canvas(bitmap, kOrigin, bitmap.Bounds());
    canvas.SetFont(DejaVu11());
    // DrawText takes the rectangle by reference and may write to it, so it gets a copy that can be
    // compared with the original afterwards.
    Rect r = e.R;
    EXPECT_EQ(canvas.DrawText(e.Text, r, e.Flags), e.Result) << e.Name;
    EXPECT_EQ(r, e.R) << e.Name << ": a drawing leaves the rectangle alone";
    return bitmap;
}

// Each expected line drawn on its own as a single line at its place, clipped like the example.
Bitmap Expected(const Example& e) {
    Bitmap bitmap = FilledBitmap(kPicture.Width, kPicture.Height, kWhite);
    // The canvas clip is given in bitmap pixels and does not move with the origin, so the origin
    // is added by hand: -30..10 becomes 34..74.
    const Rect shown{e.R.Left + kOrigin.X, e.R.Top + kOrigin.Y, e.R.Right + kOrigin.X,
                     e.R.Bottom + kOrigin.Y};
    // The canvas clip is the only limit on the expected lines, because each is drawn with
    // DT_NOCLIP below. Where the example has DT_NOCLIP too, they may run over the rectangle.
    Canvas canvas(bitmap, kOrigin, e.Flags & DT_NOCLIP ? bitmap.Bounds() : shown);
    canvas.SetFont(DejaVu11());
    // The index fixes the height: the third line stands at T + 26 even if the second is empty.
    for (std::size_t i = 0; i < e.Lines.size(); ++i) {
        const std::int32_t x = e.Lines[i].X.value_or(e.R.Left);
        const std::int32_t y = e.R.Top + static_cast<std::int32_t>(i) * kLineHeight;
        // There is no alignment flag, so the text starts exactly at x, y, and the size of the
        // rectangle has no influence on the place.
        Rect r{x, y, x + 1000, y + 1000};
        // DT_NOPREFIX is passed on, so that '&' in an expected line is read in the same way as in
        // the example; in the prefixes group "O&K" must underline the K here as well.
        canvas.DrawText(e.Lines[i].Text, r, DT_SINGLELINE | (e.Flags & DT_NOPREFIX) | DT_NOCLIP);
    }
    return bitmap;
}

// A laid-out line written back the way the table writes it: prefix characters restored, and
// without control characters, which take no room and show nothing.
std::string Written(const ShownText& shown, const TextLine& line, bool prefixed) {
    std::u32string text;
    // Start and End index the shown characters, not the bytes of the source: prefix characters are
    // already gone from Codes, and End is one past the last character.
    for (std::size_t i = line.Start; i < line.End; ++i) {
        const char32_t c = shown.Codes[i];
        // Canonical drops the same characters from the table's side, so the tab at the end of
        // "mmm\t" counts on neither side.
        if (IsInvisibleControl(c)) continue;
        // An underlined character had a single '&' before it. A '&' that is itself shown came from
        // "&&", so it is doubled again: the codes of "Save&" are written "Save&&".
        if (shown.Underlined[i] || (prefixed && c == U'&')) text += U'&';
        text += c;
    }
    // The dots are not among the codes; the line only carries a mark that they follow its last
    // character.
    if (line.Ellipsis) text += U"...";
    return EncodeUtf8(text);
}

// An expected line in the form Written gives: without control characters, which take no room
// and show nothing, and with a lone final '&' (shown as '&') written as "&&".
std::string Canonical(std::string text, bool prefixed) {
    // The cast keeps bytes above 127 from turning negative, which would convert to a huge code.
    std::erase_if(text, [](char c) { return IsInvisibleControl(static_cast<unsigned char>(c)); });
    std::size_t ampersands = 0;
    while (ampersands < text.size() && text[text.size() - 1 - ampersands] == '&') ++ampersands;
    // An odd number of '&' at the end means the last one has no partner: "as&" becomes "as&&",
    // which is what Written makes of a shown '&'. An even number is made of full pairs and stays.
    if (prefixed && ampersands % 2 == 1) text += '&';
    return text;
}

// The lines a drawing shows: those whose top lies at or above the bottom, and at least one.
std::size_t DrawnLines(const Example& e) {
    // Without clipping the bottom stops nothing: bottom #10 draws four lines where #11, with the
    // same rectangle, draws two.
    if (e.Flags & DT_NOCLIP) return kAllLines;
    // Needed before the division: a bottom 26 above the top would give -26 / 13 + 1 = -1, which
    // turns into a huge count as std::size_t.
    if (e.R.Bottom < e.R.Top) return 1;
    // Line i starts at 13 * i below the top and is drawn if that is at most B - T. With the top at
    // 5, bottom 17 gives 12 / 13 + 1 = 1 line, 18 gives 13 / 13 + 1 = 2, and 31 gives 26 / 13 + 1
    // = 3.
    return static_cast<std::size_t>((e.R.Bottom - e.R.Top) / kLineHeight + 1);
}

// GoogleTest builds a new fixture for each test, so the table is parsed afresh every time, and no
// test can see changes made by another.
class DrawTextExamples : public testing::Test {
  protected:
    const std::vector<Example> examples_ = ParseExamples();
};

// The other tests loop over the examples and would pass on an empty list, so this one pins down
// that the rows were really read.
TEST_F(DrawTextExamples, TheTableHoldsEveryRow) {
    // 24 + 21 + 20 + 20 + 15 + 16 + 21 + 16 over the eight groups; adding or removing a row
    // changes this number.
    EXPECT_EQ(examples_.size(), 153u);
}

// Measuring keeps the left and top, even for aligned text, and replaces the right and bottom. It
// counts all the lines regardless of the rectangle's height, and nothing may appear in the bitmap.
TEST_F(DrawTextExamples, CalcRectMeasuresEveryLineFromTheLeftAndTop) {
    for (const Example& e : examples_) {
        Rect r = e.R;
        // A fresh white bitmap for each row, so that stray ink is blamed on the row that left it.
        Bitmap bitmap = FilledBitmap(kPicture.Width, kPicture.Height, kWhite);
        Canvas canvas(bitmap, kOrigin, bitmap.Bounds());
        canvas.SetFont(DejaVu11());
        EXPECT_EQ(canvas.DrawText(e.Text, r, e.Flags | DT_CALCRECT), e.MeasuredResult) << e.Name;
        // For breaks #1 this is 10 + 44 = 54 and 5 + 52 = 57, so 10,5,58,105 turns into
        // 10,5,54,57.
        EXPECT_EQ(
            r, (Rect{e.R.Left, e.R.Top, e.R.Left + e.Measured.Width, e.R.Top + e.Measured.Height}))
            << e.Name;
        EXPECT_TRUE(InkBox(bitmap).IsEmpty()) << e.Name;
    }
}

// Compares one call for the whole text with one call for each recorded line. This proves breaks
// and positions but not trailing spaces, which the next test covers. The returned height is
// checked inside Drawn.
TEST_F(DrawTextExamples, DrawingShowsTheRecordedLinesAtTheirPlacesAndReturnsTheirHeight) {
    for (const Example& e : examples_) {
        EXPECT_TRUE(SamePicture(Drawn(e), Expected(e), kInkLegend, "draw_text_example")) << e.Name;
    }
}

// Spaces leave no ink, so the lines' own text shows where each one ends.
TEST_F(DrawTextExamples, EachLineHoldsExactlyTheRecordedCharactersSpacesIncluded) {
    const ScaledFont& font = ScaleFont(DejaVu11());
    for (const Example& e : examples_) {
        const bool prefixed = !(e.Flags & DT_NOPREFIX);
        // The second argument says that '&' is an ordinary character. With prefixes, "O&K" is held
        // as two codes, the second marked as underlined.
        const ShownText shown(DecodeUtf8(e.Text), !prefixed);
        std::vector<std::int32_t> advances;
        // One advance for each shown code, so that both lists can be read with the same index.
        for (const char32_t c : shown.Codes) advances.push_back(font.Advance(c));
        // One entry more than there are advances, for the position after the last character. All
        // are true: in this table a line may be cut before any character.
        const std::vector<bool> clusterStarts(advances.size() + 1, true);
        const ShownWidths widths{advances, clusterStarts, 3 * font.Advance(U'.')};
        std::vector<std::string> written, expected;
        // Layout is called directly with the width and line limit that the drawing has: for 10..58
        // the width is 48. DrawnLines matters because a line that is the last one shown may end in
        // an ellipsis, as "as·ne..." does in ellipsis #11.
        for (const TextLine& line :
             LayOutText(shown, widths, e.Flags, e.R.Right - e.R.Left, DrawnLines(e))) {
            written.push_back(Written(shown, line, prefixed));
        }
        for (const ExpectedLine& line : e.Lines) expected.push_back(Canonical(line.Text, prefixed));
        // Whole lists are compared, so a missing or surplus line fails just like a wrong
        // character.
        EXPECT_EQ(written, expected) << e.Name;
    }
}

}  // namespace
}  // namespace host
