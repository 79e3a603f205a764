#pragma once
// A row of pixels painted from a palette by index, for rows whose index never falls from the
// first pixel to the last (a gradient walked away from its centre): the painter marks the pixel
// where each index begins, and the row expands the marks to pixels in one pass whose work
// follows the pixels, however short the runs between marks are.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zova {

// Colours by index, each as four bytes: blue, green, red, 0.
class TzIndexedPalette {
  public:
    void Add(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // The same colours, last first.
    TzIndexedPalette Reversed() const;
    std::size_t Size() const { return size_; }
    // Sixteen colours from index, readable for every index below Size().
    const std::uint32_t* Window(std::size_t index) const { return colours_.data() + index; }

  private:
    static constexpr std::size_t kWindow = 16;
    // The colours, then kWindow - 1 more so that every window lies inside.
    std::vector<std::uint32_t> colours_ = std::vector<std::uint32_t>(kWindow - 1, 0);
    std::size_t size_ = 0;
};

// What a painter promises of the indexes of its rows.
enum class TzIndexedSpan : std::uint8_t {
    Any,
    // No sixteen consecutive pixels of a row span more than fifteen indexes (the last at most
    // fifteen above the first), which spares the expansion a check per sixteen pixels.
    Narrow,
};

class TzIndexedRow {
  public:
    // A row of up to maxPixels pixels.
    explicit TzIndexedRow(std::size_t maxPixels, TzIndexedSpan span = TzIndexedSpan::Any);

    // Starts a row of count (1..maxPixels) pixels whose first pixel has index first.
    void Start(std::size_t count, std::uint16_t first) {
        count_ = count;
        marks_[0] = first;
    }
    // The pixel at (1..count - 1) and those after it have index at least index. Of several
    // marks on one pixel the last stands.
    void Mark(std::size_t at, std::uint16_t index) { marks_[at] = index; }
    // Writes the row's pixels to out (three bytes each, blue, green, red), each the colour of
    // the greatest index marked at or before it, and clears the marks for the next row. Every
    // index must be below the palette's size.
    void Paint(std::uint8_t* out, const TzIndexedPalette& palette);

  private:
    std::vector<std::uint16_t> marks_;  // 0 where no index begins, padded to whole groups
    std::size_t count_ = 0;
    TzIndexedSpan span_;
};

}  // namespace zova
