#include "host/gfx/line_carets.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace host {

LineCarets::LineCarets(const ShapedText& text)
    : boxes_(text.Advances.size()), clusterStarts_(text.ClusterStarts) {
    if (text.Lines.empty()) return;
    const ShapedLine& line = text.Lines.front();
    width_ = static_cast<std::int32_t>(std::min<std::int64_t>(line.Width, 1 << 30));
    rightToLeft_ = line.RightToLeft;
    for (const PlacedGlyph& g : line.Glyphs) {
        if (g.Char >= boxes_.size()) continue;
        std::size_t first = g.Char;
        while (first > 0 && !clusterStarts_[first]) --first;
        Box& box = boxes_[first];
        if (!box.Placed) {
            box = Box{g.Pen, g.Pen + g.Advance, g.RightToLeft, true};
        } else {
            box.Left = std::min(box.Left, g.Pen);
            box.Right = std::max(box.Right, g.Pen + g.Advance);
        }
    }
}

std::int32_t LineCarets::CaretX(std::size_t position) const {
    // A cluster without glyphs (only invisible characters) has its caret where the next one's is.
    for (std::size_t p = position; p < boxes_.size(); ++p) {
        if (!clusterStarts_[p] || !boxes_[p].Placed) continue;
        return boxes_[p].RightToLeft ? boxes_[p].Right : boxes_[p].Left;
    }
    return rightToLeft_ ? 0 : width_;
}

std::size_t LineCarets::PositionAt(std::int32_t x) const {
    std::size_t best = 0;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t p = 0; p <= boxes_.size(); ++p) {
        if (!clusterStarts_[p]) continue;
        const std::int64_t distance = std::llabs(std::int64_t{CaretX(p)} - x);
        if (distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

std::vector<ColumnSpan> LineCarets::SelectionSpans(std::size_t from, std::size_t to) const {
    std::vector<ColumnSpan> spans;
    for (std::size_t p = from; p < std::min(to, boxes_.size()); ++p) {
        if (clusterStarts_[p] && boxes_[p].Placed && boxes_[p].Right > boxes_[p].Left) {
            spans.push_back(ColumnSpan{boxes_[p].Left, boxes_[p].Right});
        }
    }
    std::sort(spans.begin(), spans.end(),
              [](const ColumnSpan& a, const ColumnSpan& b) { return a.Left < b.Left; });
    std::vector<ColumnSpan> merged;
    for (const ColumnSpan& s : spans) {
        if (!merged.empty() && s.Left <= merged.back().Right) {
            merged.back().Right = std::max(merged.back().Right, s.Right);
        } else {
            merged.push_back(s);
        }
    }
    return merged;
}

}  // namespace host
