#pragma once
// A drawing surface over a bitmap, with the pen, brush and font of a GDI device context.
//
// Coordinates given to a canvas are logical: the canvas adds its origin to reach bitmap pixels.
// Everything is clipped to the clip rectangle (in bitmap pixels, always inside the bitmap), so no
// call writes outside its bitmap whatever rectangle it is given. Pixel coverage of every shape
// follows the GDI call of the same name (see the notes on each function); rectangles whose
// coordinates are swapped are normalised first, as GDI does.
//
// A canvas on a bitmap of a density above 1 (bitmap.h) draws for a device of more pixels than
// its logical ones: the bitmap and the clip are in device pixels, while the origin and every
// coordinate given stay logical, and each operation lands where the device scale's one rounding
// rule puts it (device_scale.h): an edge at logical x, in the canvas's frame, at round((origin + x)
// * factor), so shapes drawn by neighbouring canvases meet; pens max(1, round(width * factor))
// wide; corner sizes scaled; SetPixel fills the pixel's whole device block and GetPixel reads its
// first device pixel; regions are filled block by block. At a whole factor a shape is therefore the
// same shape drawn at factor 1 with every coordinate and the pen multiplied by the factor.
// Bitmaps are placed by their logical size: a source's coordinates are logical at its own
// density, and Draw, CopyRect and DrawTransparent copy it pixel for pixel where its device size
// is the destination's (a picture drawn at this canvas's density), or else stretch it over the
// destination's device rectangle, nearest pixel first (so the key colour of DrawTransparent
// stays exact); StretchDraw fills the device rectangle of its logical one from the source
// pixels of its source rectangle. The focus rectangle's dots are device pixels. Text is
// laid out and drawn in the device rectangle of its logical one with the font's height times
// the factor (rounded), so glyphs are rasterised at the device's size; heights, extents and
// DT_CALCRECT's rectangle come back as the logical lengths that cover the device ones.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/device_scale.h"
#include "host/gfx/font.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"
#include "host/gfx/region.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// PS_SOLID, PS_INSIDEFRAME and PS_NULL: how a pen draws outlines.
enum class PenStyle : std::uint8_t { Solid, InsideFrame, Null };
// BS_SOLID and BS_NULL: whether a brush fills.
enum class BrushStyle : std::uint8_t { Solid, Clear };

// The pen outlines are drawn with.
struct Pen {
    Color PenColor = 0;  // black
    // The width in pixels as set, and how it draws.
    std::int32_t Width = 1;
    PenStyle Style = PenStyle::Solid;

    // The width the pen draws with: a negative width draws as its magnitude, and 0 as 1.
    std::int64_t DrawnWidth() const {
        const std::int64_t w = Width;
        return std::max<std::int64_t>(w < 0 ? -w : w, 1);
    }
};

// The brush shapes are filled with.
struct Brush {
    Color BrushColor = 0xFFFFFF;  // white
    // Whether it fills.
    BrushStyle Style = BrushStyle::Solid;
};

// Draws on a bitmap through an origin and a clip, with a pen, a brush and a font.
class Canvas {
  public:
    // Origin (0, 0), clip = the whole bitmap.
    explicit Canvas(Bitmap& target);
    // origin is where logical (0, 0) lies in the bitmap; clip is in bitmap pixels.
    Canvas(Bitmap& target, Point origin, Rect clip);
    // A canvas on a picture of part of a device: the bitmap's pixel (0, 0) is the device pixel
    // deviceOrigin of a frame in which logical (0, 0) lies at origin, so that logical x lands on
    // bitmap pixel round((origin + x) * factor) - deviceOrigin, where the frame's own canvas
    // puts it. A picture drawn so and copied there with CopyPixels meets its neighbours.
    Canvas(Bitmap& target, Point origin, Rect clip, Point deviceOrigin);

    // A canvas of the bitmap's pixels whatever its density: factor 1, origin (0, 0), the whole
    // bitmap as its clip, and every bitmap copied onto it taken as its pixels. For code that
    // works in a picture's device pixels.
    static Canvas OfPixels(Bitmap& target);

    // The bitmap drawn on, the origin that drawing coordinates are relative to, and the clip in the
    // bitmap's coordinates.
    Bitmap& Target() { return *target_; }
    Point Origin() const { return origin_; }
    void SetOrigin(Point origin) { origin_ = origin; }
    Rect Clip() const { return clip_; }
    void SetClip(Rect clip);  // intersected with the bitmap
    // The density of the bitmap when the canvas was made (see the top of this file).
    const DeviceScale& GetDeviceScale() const { return scale_; }
    // The bitmap pixels a logical rectangle covers, each edge mapped alone (at factor 1 the
    // rectangle moved by the origin); not cut to the clip.
    Rect PixelRect(Rect logical) const;

    // The pen, the brush and the font the next drawing uses.
    Pen& GetPen() { return pen_; }
    Brush& GetBrush() { return brush_; }
    Font& GetFont() { return font_; }
    void SetPenColor(Color c) { pen_.PenColor = c; }
    void SetPenWidth(std::int32_t w) { pen_.Width = w; }
    void SetBrushColor(Color c) { brush_.BrushColor = c; }
    void SetBrushStyle(BrushStyle s) { brush_.Style = s; }
    void SetFont(const Font& f) { font_ = f; }
    void SetFontColor(Color c) { font_.FontColor = c; }

    // FillRect semantics: the pixels L..R-1 x T..B-1 in one colour, whatever the brush style.
    // FillRect does not normalise: each axis is filled on its own, and a swapped one covers
    // R+1..L (or B+1..T) instead. An empty axis (L = R or T = B) fills nothing.
    void FillRect(Rect r, Color color);
    // The same in the brush colour.
    void FillRect(Rect r) { FillRect(r, brush_.BrushColor); }
    // The bitmap pixels L..R-1 x T..B-1 (as PixelRect gives them) in one colour, cut to the clip;
    // an empty or swapped rectangle fills nothing.
    void FillPixels(Rect pixels, Color color);

    // Rectangle, RoundRect and Ellipse: pen outline and brush interior (nothing when the brush
    // is clear), with GDI's coverage for 1-pixel and wide pens and for the null pen.
    void Rectangle(Rect r);
    void RoundRect(Rect r, std::int32_t cornerWidth, std::int32_t cornerHeight);
    void Ellipse(Rect r);

    // MoveTo/LineTo: the start point is drawn, the end point is not (1-pixel pen); wide pens
    // have round caps covering both ends, so a zero-length wide line is one cap. A zero-length
    // 1-pixel line and the null pen draw nothing; LineTo always moves the current position.
    void MoveTo(std::int32_t x, std::int32_t y) { position_ = Point{x, y}; }
    void LineTo(std::int32_t x, std::int32_t y);

    Color GetPixel(std::int32_t x, std::int32_t y) const;  // Bitmap::kNoPixel outside the clip
    // Sets one pixel inside the clip; elsewhere nothing happens.
    void SetPixel(std::int32_t x, std::int32_t y, Color color);

    // FillRgn semantics: exactly the pixels the region contains (region in logical coordinates).
    void FillRegion(const Region& region, Color color);

    // BitBlt SRCCOPY of the whole source with its top-left pixel at (x, y).
    void Draw(std::int32_t x, std::int32_t y, const Bitmap& source);
    // BitBlt of the source rectangle (sx, sy, w, h) to (x, y). A width or height of 0 or less
    // copies nothing. Here and in the other copies, destination pixels whose source pixel lies
    // outside the source bitmap are left alone, and the source may be the target itself.
    void CopyRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                  const Bitmap& source, std::int32_t sx, std::int32_t sy);
    // StretchBlt SRCCOPY: signed extents; a negative extent runs from its coordinate leftward
    // or upward and includes it; enlargement picks source column (d*SW + (SW-1) div 2) / DW.
    // Shrinking uses the same rule: the source pixel under each destination pixel's centre.
    void StretchDraw(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                     const Bitmap& source, std::int32_t sx, std::int32_t sy, std::int32_t sw,
                     std::int32_t sh);
    // BitBlt of the whole source at (x, y) leaving out every pixel equal to key (resolved).
    void DrawTransparent(std::int32_t x, std::int32_t y, const Bitmap& source, Color key);
    // The source's pixels one for one, whatever its density, its pixel (0, 0) on the bitmap
    // pixel where logical (x, y) begins: how a picture drawn at this canvas's device pixels
    // (PixelRect) reaches it. With a key, the pixels equal to it (resolved) are left out.
    void CopyPixels(std::int32_t x, std::int32_t y, const Bitmap& source);
    void CopyPixelsExceptKey(std::int32_t x, std::int32_t y, const Bitmap& source, Color key);
    // CopyPixels of a source whose pixels in solid (its pixels) are all color: those are
    // filled rather than read, so a large flat picture costs a fill where it is flat. A source
    // that is the target itself is copied as CopyPixels does.
    void CopyPixelsWithSolid(std::int32_t x, std::int32_t y, const Bitmap& source, Rect solid,
                             Color color);

    // DrawFocusRect: XOR with white on the border pixels of L..R-1 x T..B-1 whose
    // (R-1-x) + (y-T) is even, as four strokes (focus_rect.cpp). Swapped coordinates are
    // normalised; an empty rectangle draws nothing.
    void DrawFocusRect(Rect r);

    // DrawText with the flags of text_flags.h in the canvas font and its colour, transparent
    // background. UTF-8 text. Returns the height of the drawn text as DrawText does; with
    // DT_CALCRECT draws nothing and stores the measured rectangle in r.
    std::int32_t DrawText(std::string_view text, Rect& r, std::uint32_t flags);
    // GetTextExtentPoint32: width and height of one line in the canvas font (no prefix handling).
    Size TextExtent(std::string_view text) const;

  private:
    // At a device scale other than 1: a canvas of device pixels (factor 1, origin (0, 0), every
    // source taken as its pixels) on the same bitmap and clip, with this one's brush, font and
    // the pen widened for the device.
    Canvas AtDevice() const;
    // The device coordinate of logical x or y in this canvas's frame (origin added).
    std::int32_t DeviceX(std::int64_t x) const {
        return scale_.ToDevice(x + origin_.X) - deviceOrigin_.X;
    }
    std::int32_t DeviceY(std::int64_t y) const {
        return scale_.ToDevice(y + origin_.Y) - deviceOrigin_.Y;
    }
    Rect DeviceRect(Rect r) const;
    // A copy of the logical rectangle (sx, sy, width, height) of source to logical (x, y): the
    // destination's device rectangle and the source's pixels.
    struct DeviceCopy {
        Rect Destination;
        Rect Source;
        bool PixelForPixel() const {
            return Destination.Width() == Source.Width() && Destination.Height() == Source.Height();
        }
    };
    DeviceCopy MapCopy(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                       const Bitmap& source, std::int32_t sx, std::int32_t sy) const;
    // A part of a copy's source known to be one colour (resolved), in source pixels.
    struct SolidArea {
        Rect Area;
        Color Rgb;
    };
    // CopyRect, filling the part of the source in solid where there is one.
    void Copy(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
              const Bitmap& source, std::int32_t sx, std::int32_t sy,
              std::optional<SolidArea> solid);
    // Whether a copy of source goes through MapCopy: not on a canvas of device pixels.
    bool Scaled(const Bitmap& source) const {
        return !devicePixels_ && (!scale_.IsOne() || source.Density() != 1.0);
    }

    Bitmap* target_;
    DeviceScale scale_{};
    bool devicePixels_ = false;
    Point origin_{};
    Point deviceOrigin_{};  // at factor 1 folded into origin_
    Rect clip_{};
    Pen pen_{};
    Brush brush_{};
    Font font_{};
    Point position_{};
};

// GetTextExtentPoint32 at a device scale: the width and height of one line in the device's
// pixels, the font at the device's size (as a canvas of that scale draws it).
Size MeasureTextAt(const Font& font, std::string_view text, const DeviceScale& scale);

}  // namespace host

ZOVA_PUBLIC_END
