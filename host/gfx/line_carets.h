#pragma once
// Where a caret stands in a shaped line, and which columns a selection covers, for text of
// either direction. Positions are shown-character indices at cluster boundaries, 0..n for a
// line of n characters; x is in pixels from the line's left edge.
//
// A caret stands where a character of the paragraph's direction typed there would appear (the
// "strong" caret of desktop toolkits), so that every boundary has a place of its own:
//
// - between two clusters of one direction, at the edge they share;
// - where the direction changes, at the edge of the cluster nearer the paragraph's own level (the
//   trailing edge of the one before, or the leading edge of the one after);
// - at the start of the text, the paragraph's start (the left end of a left-to-right line, the
//   right end of a right-to-left one); at the end, the trailing edge of the last cluster if it
//   stands at the paragraph's own level, else the paragraph's end.
//
// Moving by one step to the right or the left goes to the boundary whose caret stands next in
// that direction across the line, so the arrow keys walk the line on screen, a cluster at a
// time, also across runs of the other direction. A selection covers the clusters it holds in
// logical order, which in mixed text may be several pieces of the line.

#include <cstddef>
#include <cstdint>
#include <string_view>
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
    // The first line of text, which must hold all of it (a single line without ellipsis), and
    // the characters it shows. A glyph that stands for several clusters (a ligature, as lam and
    // alef make in Arabic) gives each an equal share of its width.
    LineCarets(const ShapedText& text, std::u32string_view shown);

    std::size_t Length() const { return boxes_.size(); }
    // The paragraph runs right to left (its first strong character does).
    bool RightToLeft() const { return rightToLeft_; }
    std::int32_t Width() const { return width_; }
    // A position inside a cluster has the caret of the cluster's end.
    std::int32_t CaretX(std::size_t position) const;
    // The cluster boundary whose caret stands nearest to x (the first of equals).
    std::size_t PositionAt(std::int32_t x) const;
    // The cluster boundary whose caret stands next to the right (or left) of position's, carets
    // in one place taken in logical order; position itself when there is none.
    std::size_t NextPosition(std::size_t position, bool rightward) const;
    // The columns of the cluster holding the character at position (its share of a ligature);
    // a cluster without glyphs, or the end, has none, at its caret.
    ColumnSpan ClusterColumns(std::size_t position) const;
    // The columns of the clusters in [from, to), left to right, touching pieces merged.
    std::vector<ColumnSpan> SelectionSpans(std::size_t from, std::size_t to) const;

  private:
    struct Box {
        std::int32_t Left = 0;
        std::int32_t Right = 0;
        bool RightToLeft = false;
        std::uint8_t Level = 0;
        bool Placed = false;  // a cluster with glyphs

        std::int32_t Leading() const { return RightToLeft ? Right : Left; }
        std::int32_t Trailing() const { return RightToLeft ? Left : Right; }
    };
    void PlaceBoxes(const ShapedLine& line);
    void ShareLigatures(std::u32string_view shown);
    // The caret between the clusters before and after a boundary (null at the text's ends).
    std::int32_t StrongCaret(const Box* before, const Box* after) const;
    // The first boundary at or after position.
    std::size_t Boundary(std::size_t position) const;

    std::vector<Box> boxes_;  // per shown character; only cluster starts are used
    std::vector<bool> clusterStarts_;
    std::vector<std::int32_t> carets_;   // per boundary 0..n (others unused)
    std::vector<std::size_t> onScreen_;  // the boundaries left to right
    std::int32_t width_ = 0;
    bool rightToLeft_ = false;  // the paragraph's direction
};

}  // namespace host
