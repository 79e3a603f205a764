// Draws every canvas primitive onto one PNG sheet, cell by cell, so that a person can look at
// the rasteriser's output in one place: pens of one and several pixels, brushes, regions,
// lines in all directions, focus rectangles, stretched and key-colour copies of the resource
// bitmaps, and text with its layout flags. Each cell is its own clip, and several shapes reach
// past their cell on purpose, so the clipping shows too.
//
//   gfx_sheet OUT.png

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "host/gfx/bmp.h"
#include "host/gfx/canvas.h"
#include "host/gfx/resources.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text_flags.h"
#include "host/ui/command_line.h"
#include "zova_version.h"

namespace {

const host::ProgramUsage kUsage = {
    "gfx_sheet", "OUT.png",
    "Draws every canvas primitive, one cell each and clipped to its cell, onto one sheet in\n"
    "OUT.png.\n",
    ZOVA_PACKAGE_NAME, ZOVA_VERSION_STRING};
// The two numbers are the fewest and the most operands. With both at 1, main can read
// Operands()[0] without checking the count.
const host::CommandLineRules kRules = {{}, 1, 1};

using host::Bitmap;
using host::BrushStyle;
using host::Canvas;
using host::Color;
using host::MakeRgb;
using host::PenStyle;
using host::Rect;
using host::Region;

// A cell is 200 x 150, but its top 18 rows hold the label. The drawing functions therefore get an
// area of 200 x 132 with (0, 0) at its own corner, and whatever they place at x >= 200 or y >= 132
// is cut off.
constexpr std::int32_t kCellWidth = 200;
constexpr std::int32_t kCellHeight = 150;
constexpr std::int32_t kLabelHeight = 18;
constexpr std::int32_t kColumns = 4;

constexpr Color kPaper = MakeRgb(0xFF, 0xFF, 0xFF);
constexpr Color kBlack = MakeRgb(0, 0, 0);
constexpr Color kRed = MakeRgb(0xD0, 0x20, 0x20);
constexpr Color kGreen = MakeRgb(0x20, 0x90, 0x30);
constexpr Color kBlue = MakeRgb(0x20, 0x40, 0xC0);
constexpr Color kYellow = MakeRgb(0xF8, 0xE0, 0x60);
constexpr Color kSky = MakeRgb(0xB8, 0xD8, 0xF8);
constexpr Color kMagenta = MakeRgb(0xFF, 0x00, 0xFF);

// Replaces the whole pen. A call that names no style goes back to Solid, so a Null or InsideFrame
// style lasts only until the next SetPen.
void SetPen(Canvas& canvas, Color color, std::int32_t width, PenStyle style = PenStyle::Solid) {
    canvas.GetPen() = host::Pen{color, width, style};
}

void SetBrush(Canvas& canvas, Color color, BrushStyle style = BrushStyle::Solid) {
    canvas.GetBrush() = host::Brush{color, style};
}

// A checked background, so that clear brushes and key-colour copies show what they leave.
void Checks(Canvas& canvas, Rect area, std::int32_t step) {
    // Squares are drawn whole even at the far edges, so an area that is no multiple of step is
    // overrun. With step 6 and a width of 200 the last column starts at 198 and ends at 204, where
    // the cell's clip cuts it.
    for (std::int32_t y = area.Top; y < area.Bottom; y += step) {
        for (std::int32_t x = area.Left; x < area.Right; x += step) {
            // Column number plus row number, both counted from the area's own corner, so the top
            // left square is paper wherever the area lies.
            const bool dark = ((x - area.Left) / step + (y - area.Top) / step) % 2 != 0;
            canvas.FillRect(Rect{x, y, x + step, y + step}, dark ? kSky : kPaper);
        }
    }
}

void Rectangles(Canvas& canvas) {
    SetPen(canvas, kBlack, 1);
    SetBrush(canvas, kYellow);
    canvas.Rectangle(Rect{10, 10, 60, 50});
    canvas.Rectangle(Rect{120, 50, 70, 10});  // swapped corners
    // Squares of 1 to 5 pixels, 12 apart, at x = 10, 22, 34, 46 and 58. At these sizes the outline
    // leaves the brush little or no room.
    for (std::int32_t size = 1; size <= 5; ++size) {
        const std::int32_t x = 10 + (size - 1) * 12;
        canvas.Rectangle(Rect{x, 65, x + size, 65 + size});
    }
    Checks(canvas, Rect{10, 80, 90, 120}, 8);
    SetPen(canvas, kRed, 1);
    SetBrush(canvas, kYellow, BrushStyle::Clear);
    canvas.Rectangle(Rect{20, 88, 80, 112});
    SetPen(canvas, kBlue, 1, PenStyle::Null);
    SetBrush(canvas, kGreen);
    canvas.Rectangle(Rect{100, 80, 140, 120});  // null pen: the brush only
    // The Null pen would otherwise still be in force and the last rectangle would have no outline.
    // The green brush is kept.
    SetPen(canvas, kBlack, 1);
    canvas.Rectangle(Rect{160, 60, 230, 120});  // past the cell's right edge
}

void WideRectangles(Canvas& canvas) {
    SetBrush(canvas, kYellow);
    const std::int32_t widths[] = {2, 3, 6};
    for (std::size_t i = 0; i < 3; ++i) {
        // The left edges are 10, 70 and 130 and each rectangle is 44 wide. The gap of 16 keeps
        // even the 6-pixel outlines apart.
        const std::int32_t x = 10 + static_cast<std::int32_t>(i) * 60;
        SetPen(canvas, kBlue, widths[i]);
        canvas.Rectangle(Rect{x, 12, x + 44, 52});
    }
    // This rectangle and the next have the same size, 70 x 50, and the same pen width, so a
    // difference between them comes from the pen style alone.
    SetPen(canvas, kRed, 7, PenStyle::InsideFrame);
    canvas.Rectangle(Rect{10, 70, 80, 120});
    SetPen(canvas, kRed, 7);
    canvas.Rectangle(Rect{100, 70, 170, 120});
    SetPen(canvas, kBlack, 1);
    // The brush must be clear here, or the thin reference outlines would paint over the wide ones
    // they are compared with.
    SetBrush(canvas, kYellow, BrushStyle::Clear);
    canvas.Rectangle(Rect{10, 70, 80, 120});  // the outline both wide pens are centred on
    canvas.Rectangle(Rect{100, 70, 170, 120});
}

void RoundRects(Canvas& canvas) {
    SetPen(canvas, kBlack, 1);
    SetBrush(canvas, kYellow);
    canvas.RoundRect(Rect{10, 10, 70, 50}, 20, 20);
    canvas.RoundRect(Rect{80, 10, 140, 50}, 40, 12);
    canvas.RoundRect(Rect{150, 10, 190, 50}, 80, 80);  // corners larger than the rectangle
    // Each square is 2 pixels larger than its corner ellipse, so hardly any straight edge remains:
    // from 4 x 4 with corners of 2 up to 10 x 10 with corners of 8.
    for (std::int32_t size = 2; size <= 8; ++size) {
        const std::int32_t x = 10 + (size - 2) * 14;
        canvas.RoundRect(Rect{x, 60, x + size + 2, 60 + size + 2}, size, size);
    }
    SetPen(canvas, kBlue, 5);
    canvas.RoundRect(Rect{10, 82, 90, 124}, 24, 24);
    SetPen(canvas, kGreen, 1);
    SetBrush(canvas, kYellow, BrushStyle::Clear);
    canvas.RoundRect(Rect{110, 82, 220, 124}, 30, 30);  // past the right edge
}

void Ellipses(Canvas& canvas) {
    SetPen(canvas, kBlack, 1);
    SetBrush(canvas, kYellow);
    canvas.Ellipse(Rect{10, 10, 70, 50});
    canvas.Ellipse(Rect{80, 10, 120, 50});
    // Diameters 1 to 8 in two rows of four, 14 pixels apart. Size 5 starts the second row: (5 - 1)
    // % 4 = 0 gives x = 130, and (5 - 1) / 4 = 1 gives y = 24.
    for (std::int32_t size = 1; size <= 8; ++size) {
        const std::int32_t x = 130 + ((size - 1) % 4) * 14;
        const std::int32_t y = 10 + ((size - 1) / 4) * 14;
        canvas.Ellipse(Rect{x, y, x + size, y + size});
    }
    SetPen(canvas, kRed, 6);
    canvas.Ellipse(Rect{10, 64, 90, 120});
    // The checks go down before the ellipse, whose clear brush then leaves them visible inside the
    // outline.
    Checks(canvas, Rect{100, 64, 180, 120}, 8);
    SetPen(canvas, kBlue, 2);
    SetBrush(canvas, kYellow, BrushStyle::Clear);
    canvas.Ellipse(Rect{104, 68, 176, 116});
    SetPen(canvas, kGreen, 1);
    canvas.Ellipse(Rect{186, 70, 240, 150});  // past the right and bottom edges
}

// Each fill takes its colour as an argument, so this cell sets neither pen nor brush.
void Regions(Canvas& canvas) {
    canvas.FillRegion(Region::FromRect(Rect{10, 10, 50, 40}), kGreen);
    canvas.FillRegion(Region::Ellipse(Rect{60, 10, 120, 60}), kBlue);
    canvas.FillRegion(Region::RoundRect(Rect{130, 10, 190, 60}, 20, 20), kRed);
    const Region ring = Region::Ellipse(Rect{10, 70, 110, 126});
    canvas.FillRegion(ring, kYellow);
    // Point-in-region on a grid: a dot wherever the region holds the point.
    for (std::int32_t y = 66; y < 130; y += 4) {
        // The grid starts 4 pixels outside the ellipse's bounds, at (6, 66), so points that must
        // fail the test are tried too. A dot off the yellow, or a yellow patch without dots, would
        // mean that Contains and FillRegion disagree.
        for (std::int32_t x = 6; x < 114; x += 4) {
            if (ring.Contains(x, y)) canvas.SetPixel(x, y, kBlack);
        }
    }
    canvas.FillRegion(Region::RoundRect(Rect{130, 80, 260, 160}, 40, 40), kGreen);  // clipped
}

// Draws the spokes outwards from the centre, starting at the right and going anticlockwise. Y
// grows downwards on the canvas, hence the minus sign. With 24 spokes and radius 50 around (60,
// 62), spoke 6 is at 90 degrees and ends at (60, 12).
void Star(Canvas& canvas, std::int32_t cx, std::int32_t cy, std::int32_t radius,
          std::int32_t spokes) {
    for (std::int32_t i = 0; i < spokes; ++i) {
        // The product starts with a double, so the division by spokes is not an integer one.
        // Grouped as (i / spokes) it would be 0 for every spoke.
        const double angle = 2.0 * 3.14159265358979 * i / spokes;
        canvas.MoveTo(cx, cy);
        // lround takes the nearest pixel. A plain cast would cut towards zero, and a cosine that
        // falls just short of 1 could make a spoke one pixel too short.
        canvas.LineTo(cx + static_cast<std::int32_t>(std::lround(radius * std::cos(angle))),
                      cy - static_cast<std::int32_t>(std::lround(radius * std::sin(angle))));
    }
}

void Lines(Canvas& canvas) {
    SetPen(canvas, kBlack, 1);
    Star(canvas, 60, 62, 50, 24);
    SetPen(canvas, kRed, 1);
    for (std::int32_t i = 0; i < 6; ++i) {  // lengths 0 to 5: the end point is never drawn
        canvas.MoveTo(130, 12 + i * 6);
        canvas.LineTo(130 + i, 12 + i * 6);
    }
    SetPen(canvas, kBlue, 1);
    canvas.MoveTo(130, 60);
    // The line meets x = 200 at about y = 103, so the right edge cuts it and not the bottom one.
    // Its slope should look the same up to the cut.
    canvas.LineTo(260, 140);  // past the right edge
}

void WideLines(Canvas& canvas) {
    SetPen(canvas, kBlue, 3);
    // Eight spokes are 45 degrees apart, which gives the wide pen both directions of the
    // horizontals, verticals and diagonals.
    Star(canvas, 50, 60, 40, 8);
    SetPen(canvas, kRed, 8);
    canvas.MoveTo(110, 20);
    canvas.LineTo(180, 20);
    canvas.MoveTo(110, 50);
    canvas.LineTo(180, 110);
    canvas.MoveTo(130, 120);
    canvas.LineTo(130, 120);  // zero length: the round cap
}

void FocusRects(Canvas& canvas) {
    // Only the half from x = 100 is coloured; the left half stays paper, so the same XOR pattern
    // can be compared on both grounds.
    canvas.FillRect(Rect{100, 0, kCellWidth, kCellHeight}, kYellow);  // XOR over a colour
    // Besides ordinary boxes the list holds the awkward ones: 1 pixel wide, 2 x 2, 3 x 3, 5 x 6,
    // one nested in another, one with odd sides (79 x 39) and one past both edges.
    const Rect rects[] = {{10, 10, 90, 40},   {10, 50, 11, 90},   {20, 50, 22, 52},
                          {30, 50, 33, 53},   {40, 50, 45, 56},   {110, 10, 190, 40},
                          {120, 16, 180, 34}, {110, 50, 189, 89}, {150, 100, 260, 200}};
    for (const Rect& r : rects) canvas.DrawFocusRect(r);
    canvas.DrawFocusRect(Rect{10, 100, 90, 120});  // twice: XOR gives the pixels back
    canvas.DrawFocusRect(Rect{10, 100, 90, 120});
}

// The check mark is 8 x 8 and the folder 16 x 16, and the source rectangles below rely on those
// sizes. Whole-number factors come first (4 for the check, 3 for the folder), then uneven ones.
void StretchedCopies(Canvas& canvas) {
    const Bitmap check = host::LoadBitmapResource("CHECK");
    const Bitmap folder = host::LoadBitmapResource("TZBUTTON1_BITMAP");
    canvas.Draw(10, 10, check);
    canvas.Draw(24, 10, folder);
    canvas.StretchDraw(50, 10, 32, 32, check, 0, 0, 8, 8);
    canvas.StretchDraw(90, 10, 48, 48, folder, 0, 0, 16, 16);
    // With a negative width, 190 is the right-hand end and the copy runs left to 142, just clear
    // of the unmirrored one that ends at 138.
    canvas.StretchDraw(190, 10, -48, 48, folder, 0, 0, 16, 16);  // mirrored
    canvas.StretchDraw(10, 70, 40, 20, folder, 0, 0, 16, 16);    // squashed
    canvas.StretchDraw(60, 70, 8, 8, folder, 0, 0, 16, 16);      // shrunk
    // Takes 8 x 8 source pixels from (4, 6) and enlarges them 7.5 times, so the source pixels
    // cannot all come out equally wide.
    canvas.StretchDraw(80, 70, 60, 60, folder, 4, 6, 8, 8);      // part, enlarged
    canvas.StretchDraw(150, 70, 80, 80, check, 0, 0, 8, 8);      // past the edges
}

void KeyColourCopies(Canvas& canvas) {
    const Bitmap check = host::LoadBitmapResource("CHECK");
    const Bitmap folder = host::LoadBitmapResource("TZBUTTON1_BITMAP");
    Checks(canvas, Rect{0, 0, kCellWidth, kCellHeight - kLabelHeight}, 6);
    // The key has to equal the bitmap's background colour exactly; the resources are painted on
    // this same magenta.
    canvas.DrawTransparent(10, 10, check, kMagenta);
    canvas.DrawTransparent(30, 10, folder, kMagenta);
    // DrawTransparent takes no target size, so the enlargement is made in a bitmap of its own
    // first. The stretch must not blend colours: a pixel that is merely close to magenta would
    // miss the key and show as a fringe.
    Bitmap big(64, 64);
    Canvas(big).StretchDraw(0, 0, 64, 64, folder, 0, 0, 16, 16);
    canvas.DrawTransparent(60, 10, big, kMagenta);
    canvas.DrawTransparent(150, 70, big, kMagenta);  // past the edges
    canvas.CopyRect(10, 90, 8, 8, folder, 4, 6);     // part of the folder, key kept
    canvas.Draw(30, 90, folder);                     // the whole of it, key kept
}

// A thin frame around r, so that the text's box shows.
void Frame(Canvas& canvas, Rect r) {
    // The sky pen and clear brush stay set afterwards, so a caller that goes on to draw shapes has
    // to choose its own again.
    SetPen(canvas, kSky, 1);
    SetBrush(canvas, kPaper, BrushStyle::Clear);
    canvas.Rectangle(r);
}

void Text(Canvas& canvas, std::string_view text, Rect r, std::uint32_t flags) {
    // The frame comes first, so that the text lies over it where the two meet.
    Frame(canvas, r);
    canvas.DrawText(text, r, flags);
}

void TextAlignment(Canvas& canvas) {
    using namespace host;  // the DT_ flags
    const std::uint32_t line = DT_SINGLELINE | DT_NOPREFIX;
    Text(canvas, "Left, top", Rect{6, 4, 194, 26}, line | DT_LEFT | DT_TOP);
    Text(canvas, "Centre, v-centre", Rect{6, 30, 194, 52}, line | DT_CENTER | DT_VCENTER);
    Text(canvas, "Right, bottom", Rect{6, 56, 194, 78}, line | DT_RIGHT | DT_BOTTOM);
    // The box ends at x = 300, far beyond the cell, and no ellipsis is asked for. What cuts the
    // text is the canvas clip at 200, not the box.
    Text(canvas, "Clipped by its cell, far too long", Rect{100, 84, 300, 106}, line);
    Rect measured{6, 110, 194, 130};
    // DT_CALCRECT draws nothing and writes the needed size into measured, which is why that
    // rectangle is not const. The next call then frames the word closely; without this step the
    // frame would be 188 x 20.
    canvas.DrawText("Measured", measured, line | DT_CALCRECT);
    Text(canvas, "Measured", measured, line);
}

void TextBreaking(Canvas& canvas) {
    using namespace host;
    Text(canvas, "Words break onto the next line when the box is narrow", Rect{6, 4, 96, 74},
         DT_WORDBREAK | DT_NOPREFIX);
    Text(canvas, "Centred words break too", Rect{104, 4, 194, 74},
         DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
    Text(canvas, "An ellipsis ends what does not fit", Rect{6, 80, 124, 98},
         DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The same string is drawn twice. Here & marks the next letter for underlining and && gives
    // one ampersand; with DT_NOPREFIX in the next call all three ampersands appear as written.
    Text(canvas, "&File && more", Rect{6, 104, 96, 124}, DT_SINGLELINE | DT_VCENTER);
    Text(canvas, "&File && more", Rect{104, 104, 194, 124},
         DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void Fonts(Canvas& canvas) {
    using namespace host;
    // Height follows the Windows convention: positive is the height of the character cell,
    // negative that of the characters alone, and 0 asks for the default. The samples cover all
    // three.
    struct Sample {
        const char* Text;
        std::int32_t Height;
        std::int32_t Weight;
        bool Italic, Underline, StrikeOut;
        Color Ink;
    };
    const Sample samples[] = {
        {"Regular MS Sans Serif", 0, FW_NORMAL, false, false, false, kBlack},
        {"Bold", 0, FW_BOLD, false, false, false, kBlack},
        {"Italic", 0, FW_NORMAL, true, false, false, kBlue},
        {"Underline and strike-out", 0, FW_NORMAL, false, true, true, kRed},
        {"Cell height 20", 20, FW_NORMAL, false, false, false, kGreen},
        {"Grüße, ½ € — UTF-8", -13, FW_NORMAL, false, false, false, kBlack},
    };
    std::int32_t top = 4;
    for (const Sample& sample : samples) {
        // A new Font for each sample keeps the defaults in the fields that are not set below.
        Font font;
        font.Height = sample.Height;
        font.Weight = sample.Weight;
        font.Italic = sample.Italic;
        font.Underline = sample.Underline;
        font.StrikeOut = sample.StrikeOut;
        font.FontColor = sample.Ink;
        canvas.SetFont(font);
        Rect r{6, top, 194, top + 40};
        // DrawText returns the height of the text, so top moves down by what this font really used
        // plus 2 pixels. The 40 rows of r are only room to draw in, not the line spacing.
        top += canvas.DrawText(sample.Text, r, DT_SINGLELINE | DT_NOPREFIX) + 2;
    }
}

void Pixels(Canvas& canvas) {
    for (std::int32_t y = 0; y < 48; ++y) {
        for (std::int32_t x = 0; x < 80; ++x) {
            // The largest values are 79 * 3 = 237 and 47 * 5 = 235, so both fit a byte. A larger
            // block or factor would wrap and break the gradient.
            canvas.SetPixel(
                10 + x, 10 + y,
                MakeRgb(static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5), 0x90));
        }
    }
    for (std::int32_t y = 0; y < 48; ++y) {  // mirrored through GetPixel
        for (std::int32_t x = 0; x < 80; ++x) {
            // Column 10 goes to 180 and column 89 to 101. The source (10 to 89) and the copy (101
            // to 180) never overlap, so GetPixel reads only the original gradient.
            canvas.SetPixel(180 - x, 10 + y, canvas.GetPixel(10 + x, 10 + y));
        }
    }
    const Color face = host::SystemColor(host::COLOR_BTNFACE);
    canvas.FillRect(Rect{10, 70, 90, 110}, face);
    // These are the corners of the rectangle before, in the opposite order. Any button-face colour
    // left at an edge shows where the two fills differ.
    canvas.FillRect(Rect{90, 110, 10, 70}, kRed);      // swapped: fills the cells between
    canvas.FillRect(Rect{100, 70, 260, 110}, kGreen);  // past the right edge
}

// Draw works in the cell's own coordinates and knows nothing of its place on the sheet, so cells
// can be reordered freely.
struct Cell {
    const char* Label;
    void (*Draw)(Canvas&);
};

// The order here is the order on the sheet, left to right and then down. The count must match the
// entries: with too few, the rest would compile as null pointers that DrawCell then calls.
constexpr std::array<Cell, 14> kCells = {{
    {"Rectangle: 1-px and null pens", Rectangles},
    {"Rectangle: wide, inside frame", WideRectangles},
    {"RoundRect", RoundRects},
    {"Ellipse", Ellipses},
    {"FillRegion and point-in-region", Regions},
    {"LineTo: 1-px pen", Lines},
    {"LineTo: wide pens", WideLines},
    {"DrawFocusRect", FocusRects},
    {"Draw and StretchDraw", StretchedCopies},
    {"DrawTransparent, CopyRect", KeyColourCopies},
    {"DrawText: alignment", TextAlignment},
    {"DrawText: breaks, ellipsis, prefix", TextBreaking},
    {"Fonts", Fonts},
    {"SetPixel, GetPixel, FillRect", Pixels},
}};

void DrawCell(Bitmap& page, std::size_t index) {
    const auto column = static_cast<std::int32_t>(index % kColumns);
    const auto row = static_cast<std::int32_t>(index / kColumns);
    // Cells lie 201 and 151 pixels apart, which leaves a line of 1 pixel before each. Index 5 is
    // column 1, row 1, and covers x from 202 to 402 and y from 152 to 302.
    const Rect cell{column * (kCellWidth + 1) + 1, row * (kCellHeight + 1) + 1,
                    column * (kCellWidth + 1) + 1 + kCellWidth,
                    row * (kCellHeight + 1) + 1 + kCellHeight};
    // This canvas covers the whole page in page coordinates, since the label lies outside the clip
    // of the drawing canvas below.
    Canvas label(page);
    Rect labelRect{cell.Left + 4, cell.Top, cell.Right - 4, cell.Top + kLabelHeight};
    label.FillRect(Rect{cell.Left, cell.Top, cell.Right, labelRect.Bottom},
                   MakeRgb(0xE8, 0xE8, 0xE8));
    label.DrawText(
        kCells[index].Label, labelRect,
        host::DT_SINGLELINE | host::DT_VCENTER | host::DT_NOPREFIX | host::DT_END_ELLIPSIS);
    const Rect area{cell.Left, labelRect.Bottom, cell.Right, cell.Bottom};
    // The origin moves (0, 0) to the corner of the drawing area, and area, still in page
    // coordinates, is the clip. Each cell gets a new canvas, so no pen, brush or font carries over
    // from the one before.
    Canvas canvas(page, host::Point{area.Left, area.Top}, area);
    canvas.FillRect(Rect{0, 0, area.Width(), area.Height()}, kPaper);
    kCells[index].Draw(canvas);
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<host::CommandLine, int> line =
        host::ReadCommandLine(argc, argv, kUsage, kRules);
    // An int means that the run ends here, with that number as the exit status.
    if (const int* status = std::get_if<int>(&line)) return *status;
    // Rounds up, so a part-filled row still counts: (14 + 3) / 4 = 4 rows, and with them a page of
    // 805 x 605.
    const auto rows = static_cast<std::int32_t>((kCells.size() + kColumns - 1) / kColumns);
    Bitmap page(kColumns * (kCellWidth + 1) + 1, rows * (kCellHeight + 1) + 1);
    // This grey is what remains as the lines between the cells and in the two unused places of the
    // last row, so it must be laid down before the cells.
    page.Fill(MakeRgb(0x80, 0x80, 0x80));
    for (std::size_t i = 0; i < kCells.size(); ++i) DrawCell(page, i);
    std::string error;
    if (host::WritePng(page, std::get<host::CommandLine>(line).Operands()[0], &error)) return 0;
    std::fprintf(stderr, "gfx_sheet: %s\n", error.c_str());
    return 1;
}
