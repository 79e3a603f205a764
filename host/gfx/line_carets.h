#pragma once
// Where a caret stands in a shaped line, and which columns a selection covers, for text of
// either direction. Positions are shown-character indices at cluster boundaries, 0..n for a
// line of n characters; x is in pixels from the line's left edge.
//
// The caret before a cluster stands at the cluster's leading edge: its left side in a
// left-to-right run, its right side in a right-to-left one. The caret at the end of the text
// stands at the end of the paragraph's direction: the line's right end, or its left end when
// the paragraph runs right to left. A selection covers the clusters it holds in logical order,
// which in mixed text may be several pieces of the line.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/gfx/shaped_text.h"

namespace host {

struct ColumnSpan {
    std::int32_t Left = 0;
    std::int32_t Right = 0;  // exclusive

    friend bool operator==(const ColumnSpan&, const ColumnSpan&) = default;
};

class LineCarets {
  public:
    // The first line of text, which must hold all of it (a single line without ellipsis).
    explicit LineCarets(const ShapedText& text);

    std::size_t Length() const { return boxes_.size(); }
    std::int32_t Width() const { return width_; }
    std::int32_t CaretX(std::size_t position) const;
    // The cluster boundary whose caret stands nearest to x (the first of equals).
    std::size_t PositionAt(std::int32_t x) const;
    // The columns of the clusters in [from, to), left to right, touching pieces merged.
    std::vector<ColumnSpan> SelectionSpans(std::size_t from, std::size_t to) const;

  private:
    struct Box {
        std::int32_t Left = 0;
        std::int32_t Right = 0;
        bool RightToLeft = false;
        bool Placed = false;  // a cluster with glyphs
    };
    std::vector<Box> boxes_;  // per shown character; only cluster starts are used
    std::vector<bool> clusterStarts_;
    std::int32_t width_ = 0;
    bool rightToLeft_ = false;  // the paragraph's direction
};

}  // namespace host
