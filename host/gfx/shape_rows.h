#pragma once
// Rows of closed shapes in bitmap pixels: the form in which the shape rasteriser passes outlines,
// interiors and fills between the ellipse shape, the round-rect shape, the wide-pen stamp, the
// canvas calls and the regions.
//
// Coordinates are 64-bit so that a logical rectangle of any int32 coordinates, moved by any int32
// origin, is carried without overflow. Nothing here clips; the painter does (span_painter.h).

#include <cstdint>
#include <vector>

#include "host/gfx/geometry.h"

namespace host {

// A rectangle of pixels Left..Right-1 x Top..Bottom-1.
struct Box64 {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;

    constexpr std::int64_t Width() const { return Right - Left; }
    constexpr std::int64_t Height() const { return Bottom - Top; }
};

// The box of a logical rectangle, normalised and moved by origin.
constexpr Box64 PlaceRect(Rect r, Point origin) {
    const Rect n = NormalizeRect(r);
    return Box64{std::int64_t{n.Left} + origin.X, std::int64_t{n.Top} + origin.Y,
                 std::int64_t{n.Right} + origin.X, std::int64_t{n.Bottom} + origin.Y};
}

// Pixels X0..X1-1 of row Y.
struct PixelSpan {
    std::int64_t Y = 0;
    std::int64_t X0 = 0;
    std::int64_t X1 = 0;
};

// One row of a closed outline. The outline pixels are FillX0..InteriorX0-1 and
// InteriorX1..FillX1-1 (a run on the left, a run on the right); the interior, what a brush paints
// inside a 1-pixel pen, is InteriorX0..InteriorX1-1. A row whose runs meet has no interior and
// keeps InteriorX0 == InteriorX1 == FillX1, so its left run is the whole fill.
struct ShapeRow {
    std::int64_t Y = 0;
    std::int64_t FillX0 = 0;
    std::int64_t FillX1 = 0;
    std::int64_t InteriorX0 = 0;
    std::int64_t InteriorX1 = 0;

    bool HasInterior() const { return InteriorX0 < InteriorX1; }
};

// A row with the outline runs fillX0..interiorX0-1 and interiorX1..fillX1-1, the interior made
// empty when the runs meet or overlap.
constexpr ShapeRow MakeShapeRow(std::int64_t y, std::int64_t fillX0, std::int64_t fillX1,
                                std::int64_t interiorX0, std::int64_t interiorX1) {
    if (interiorX0 >= interiorX1) interiorX0 = interiorX1 = fillX1;
    return ShapeRow{y, fillX0, fillX1, interiorX0, interiorX1};
}

// spans sorted by row and then by X0, with empty spans dropped and spans of a row that overlap
// or touch joined into one.
std::vector<PixelSpan> MergeSpans(std::vector<PixelSpan> spans);

// The rows of the 1-pixel frame of box (the outline Rectangle draws) that lie in first..last-1.
std::vector<ShapeRow> FrameRows(Box64 box, std::int64_t first, std::int64_t last);

}  // namespace host
