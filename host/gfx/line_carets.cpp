/*
 * Turns the glyphs of one shaped line into a box per cluster and a caret x per cluster boundary,
 * then answers caret, hit-test, arrow-key and selection queries from those tables. The constructor
 * does the work in a fixed order: cluster starts, boxes, ligature shares, carets, then the
 * left-to-right order of the boundaries, each step reading what the one before it left. The
 * queries are const and only look up or scan the results.
 */
#include "host/gfx/line_carets.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace host {

LineCarets::LineCarets(const ShapedText& text, std::u32string_view shown)
    : boxes_(text.Advances.size()), clusterStarts_(text.ClusterStarts) {
    const std::size_t n = boxes_.size();
    // Entries the shaped text lacks count as boundaries, and the end is forced to be one, so the
    // forward walk in Boundary stops at n at the latest.
    clusterStarts_.resize(n + 1, true);
    clusterStarts_[n] = true;
    if (!text.Lines.empty()) PlaceBoxes(text.Lines.front());
    // ShareLigatures indexes shown by box position, so it runs only when the two lengths agree.
    if (shown.size() == n) ShareLigatures(shown);

    // The caret of each boundary, from the clusters with glyphs on either side of it (one
    // without glyphs, holding only invisible characters, is passed over).
    carets_.assign(n + 1, 0);
    std::vector<const Box*> before(n + 1, nullptr);
    // before[p] is the nearest cluster with glyphs that starts in front of p, or null if there is
    // none.
    for (std::size_t p = 1; p <= n; ++p) {
        const Box& box = boxes_[p - 1];
        before[p] = clusterStarts_[p - 1] && box.Placed ? &box : before[p - 1];
    }
    const Box* after = nullptr;
    for (std::size_t p = n + 1; p-- > 0;) {
        if (p < n && clusterStarts_[p] && boxes_[p].Placed) after = &boxes_[p];
        if (clusterStarts_[p]) carets_[p] = StrongCaret(before[p], after);
    }
    for (std::size_t p = 0; p <= n; ++p) {
        if (clusterStarts_[p]) onScreen_.push_back(p);
    }
    // Stability keeps boundaries with equal carets in logical order, which NextPosition relies on
    // to step through them one at a time.
    std::stable_sort(onScreen_.begin(), onScreen_.end(),
                     [this](std::size_t a, std::size_t b) { return carets_[a] < carets_[b]; });
}

void LineCarets::PlaceBoxes(const ShapedLine& line) {
    width_ = static_cast<std::int32_t>(std::min<std::int64_t>(line.Width, 1 << 30));
    rightToLeft_ = line.RightToLeft;
    for (const PlacedGlyph& g : line.Glyphs) {
        if (g.Char >= boxes_.size()) continue;
        std::size_t first = g.Char;
        while (first > 0 && !clusterStarts_[first]) --first;
        Box& box = boxes_[first];
        if (!box.Placed) {
            box = Box{g.Pen, g.Pen + g.Advance, g.RightToLeft, g.Level, true};
        } else {
            box.Left = std::min(box.Left, g.Pen);
            box.Right = std::max(box.Right, g.Pen + g.Advance);
        }
    }
}

// The clusters without glyphs after a cluster with them were drawn by its glyphs, unless they
// begin with a format or control character (a direction mark), which shaping drops.
void LineCarets::ShareLigatures(std::u32string_view shown) {
    const auto dropped = [](char32_t c) {
        const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
        return type == U_FORMAT_CHAR || type == U_CONTROL_CHAR;
    };
    std::vector<std::size_t> parts;
    for (std::size_t s = 0; s < boxes_.size();) {
        if (!clusterStarts_[s] || !boxes_[s].Placed) {
            ++s;
            continue;
        }
        parts.assign(1, s);
        std::size_t p = s + 1;
        for (; p < boxes_.size(); ++p) {
            if (!clusterStarts_[p]) continue;
            if (boxes_[p].Placed || dropped(shown[p])) break;
            parts.push_back(p);
        }
        // A copy, because the first part written below is boxes_[s] itself.
        const Box whole = boxes_[s];
        const std::int64_t width = whole.Right - whole.Left;
        const auto k = static_cast<std::int64_t>(parts.size());
        for (std::int64_t i = 0; i < k && k > 1; ++i) {
            Box& part = boxes_[parts[static_cast<std::size_t>(i)]];
            part = whole;
            // Shares of a right-to-left glyph run from its right edge.
            const std::int64_t near = width * i / k, far = width * (i + 1) / k;
            part.Left = static_cast<std::int32_t>(whole.RightToLeft ? whole.Right - far
                                                                    : whole.Left + near);
            part.Right = static_cast<std::int32_t>(whole.RightToLeft ? whole.Right - near
                                                                     : whole.Left + far);
        }
        s = p;
    }
}

std::int32_t LineCarets::StrongCaret(const Box* before, const Box* after) const {
    const std::int32_t paragraphStart = rightToLeft_ ? width_ : 0;
    const std::int32_t paragraphEnd = rightToLeft_ ? 0 : width_;
    const std::uint8_t ownLevel = rightToLeft_ ? 1 : 0;
    if (before == nullptr) return paragraphStart;
    if (after == nullptr) return before->Level == ownLevel ? before->Trailing() : paragraphEnd;
    // Left-to-right example: level 0 text at 0..30, then a level 1 run at 30..50. Entering the
    // run, the caret is the trailing edge of the cluster before, 30; leaving it for level 0 text
    // at 50, it is the leading edge of the one after, 50.
    if (before->RightToLeft == after->RightToLeft || after->Level < before->Level) {
        return after->Leading();
    }
    return before->Trailing();
}

std::size_t LineCarets::Boundary(std::size_t position) const {
    position = std::min(position, boxes_.size());  // the end is always a boundary
    while (!clusterStarts_[position]) ++position;
    return position;
}

std::int32_t LineCarets::CaretX(std::size_t position) const {
    return carets_[Boundary(position)];
}

std::size_t LineCarets::PositionAt(std::int32_t x) const {
    std::size_t best = 0;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::size_t p = 0; p < carets_.size(); ++p) {
        if (!clusterStarts_[p]) continue;
        // Widened to 64 bits so that the difference cannot overflow for an extreme x.
        const std::int64_t distance = std::llabs(std::int64_t{carets_[p]} - x);
        if (distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

std::size_t LineCarets::NextPosition(std::size_t position, bool rightward) const {
    const std::size_t from = Boundary(position);
    // The search succeeds because onScreen_ holds each cluster start and Boundary returns one.
    const auto at = std::find(onScreen_.begin(), onScreen_.end(), from);
    if (rightward) return at + 1 < onScreen_.end() ? *(at + 1) : from;
    return at > onScreen_.begin() ? *(at - 1) : from;
}

ColumnSpan LineCarets::ClusterColumns(std::size_t position) const {
    std::size_t first = std::min(position, boxes_.size());
    while (!clusterStarts_[first]) --first;
    if (first < boxes_.size() && boxes_[first].Placed) {
        return ColumnSpan{boxes_[first].Left, boxes_[first].Right};
    }
    const std::int32_t x = carets_[first];
    return ColumnSpan{x, x};
}

std::vector<ColumnSpan> LineCarets::SelectionSpans(std::size_t from, std::size_t to) const {
    std::vector<ColumnSpan> spans;
    // A cluster counts, whole, when its first character lies in the range; one that from cuts into
    // is left out.
    for (std::size_t p = from; p < std::min(to, boxes_.size()); ++p) {
        if (clusterStarts_[p] && boxes_[p].Placed && boxes_[p].Right > boxes_[p].Left) {
            spans.push_back(ColumnSpan{boxes_[p].Left, boxes_[p].Right});
        }
    }
    // Logical order may differ from screen order, and the merge compares only with the last span:
    // 0..10, 10..18 and 30..40 become 0..18 and 30..40.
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
