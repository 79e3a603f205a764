// The walk of ellipse_shape.h, answered row by row.
//
// Let step j count the walk's row steps (down = middleDown + j, up = middleUp - j) and column k
// be `left`. Summing the increments shows that the error at (k, j) is F(k+1, j+1), where
//
//   F(x, y) = b^2 (2x - a)^2 + a^2 (2y + odd)^2 - a^2 b^2
//
// is four times the ellipse equation at column x and y rows out from the middle. The two tests
// then read:
//
//   row step    (2err <= ey)  <=>  F(k+1, j) + F(k+1, j+1) <= 0
//   column step (2err >= ex)  <=>  F(k, j+1) + F(k+1, j+1) >= 0
//
// For k up to the centre the row test holds from some column RowStart(j) on and the column test
// up to some column ColumnEnd(j). In row j the walk enters at D(j), steps right until a row step
// is allowed, and leaves at max(D(j), RowStart(j)); it enters the next row one column further
// when a column step is allowed there:
//
//   D(j+1) = clamp(D(j) + 1, RowStart(j) + 1, ColumnEnd(j) + 1)
//
// The walk can always take one of its steps: left of the centre the two tests cannot both fail
// (that would need F's column difference to outweigh its row difference with the wrong sign),
// and at the centre column of an odd width the column test equals the one just left of it, which
// brought the walk there, so the walk ends. A row step needs the two rows' errors to sum to at
// most zero, which stops `up` before it passes row 0, so every row lies inside the box.
#include "host/gfx/ellipse_shape.h"

#include <algorithm>
#include <limits>

#include "host/gfx/monotone_search.h"

namespace host {
namespace {

// a^2 b^2 can reach 2^128 for the box of an int32 rectangle.
__extension__ typedef unsigned __int128 Wide;

constexpr std::int64_t kMaxSide = std::int64_t{0xFFFFFFFF};  // the widest box of int32 edges

Wide Square(std::int64_t v) {
    const Wide magnitude = static_cast<Wide>(v < 0 ? -v : v);
    return magnitude * magnitude;
}

// x * y <= limit, also when x * y does not fit.
bool ProductAtMost(Wide x, Wide y, Wide limit) {
    Wide product = 0;
    return !__builtin_mul_overflow(x, y, &product) && product <= limit;
}

// clamp(v, lo, hi) = min(max(v, lo), hi); a run of clamps is again one clamp, and once its
// bounds cross it no longer depends on v.
struct Clamp {
    std::int64_t Lo = std::numeric_limits<std::int64_t>::min();
    std::int64_t Hi = std::numeric_limits<std::int64_t>::max();

    void Then(std::int64_t lo, std::int64_t hi) {
        Hi = std::min(std::max(Hi, lo), hi);
        Lo = std::max(Lo, lo);
    }
    std::int64_t Apply(std::int64_t v) const { return std::min(std::max(v, Lo), Hi); }
    bool IsConstant() const { return Lo >= Hi; }
};

}  // namespace

struct EllipseShape::StepLimits {
    std::int64_t RowStart;   // the first column allowing a row step; past the centre if none
    std::int64_t ColumnEnd;  // the last column allowing a column step; -1 if none
};

struct EllipseShape::StepRange {
    std::int64_t First;
    std::int64_t Last;  // inclusive
};

EllipseShape::EllipseShape(std::int64_t width, std::int64_t height)
    : width_(std::clamp<std::int64_t>(width, 0, kMaxSide)),
      height_(std::clamp<std::int64_t>(height, 0, kMaxSide)) {
    if (width_ == 0 || height_ == 0 || IsRectangle()) return;
    a_ = width_ - 1;
    b_ = height_ - 1;
    odd_ = b_ % 2;
    lastColumn_ = a_ / 2;
    middleDown_ = (b_ + 1) / 2;
    middleUp_ = middleDown_ - odd_;
}

bool EllipseShape::RowStepAt(std::int64_t column, std::int64_t step) const {
    const Wide a2 = Square(a_);
    const Wide sum = (Square(2 * step + odd_) + Square(2 * step + 2 + odd_)) / 2;
    return ProductAtMost(a2, sum, Square(b_) * (a2 - Square(2 * column + 2 - a_)));
}

bool EllipseShape::ColumnStepAt(std::int64_t column, std::int64_t step) const {
    const Wide b2 = Square(b_);
    const Wide y2 = Square(2 * step + 2 + odd_);
    if (y2 >= b2) return true;
    const Wide sum = (Square(2 * column - a_) + Square(2 * column + 2 - a_)) / 2;
    return b2 * sum >= Square(a_) * (b2 - y2);
}

EllipseShape::StepLimits EllipseShape::LimitsAt(std::int64_t step) const {
    // The row test only falls toward the centre up to column (a-1) div 2; at the centre column of
    // an odd width it repeats the column two before, so searching up to there is enough.
    const std::int64_t searched = (a_ - 1) / 2 + 1;
    const std::int64_t rowStart =
        FirstWhere(0, searched, [&](std::int64_t k) { return RowStepAt(k, step); });
    const std::int64_t columnEnd =
        FirstWhere(0, lastColumn_ + 1, [&](std::int64_t k) { return !ColumnStepAt(k, step); }) - 1;
    return StepLimits{rowStart < searched ? rowStart : lastColumn_ + 1, columnEnd};
}

std::int64_t EllipseShape::FirstColumnAt(std::int64_t step) const {
    // With u(j) = D(j) - j the recurrence is u(j+1) = clamp(u(j), RowStart(j) - j,
    // ColumnEnd(j) - j). Composing a few steps before `step` usually gives a constant already;
    // only along the diagonal stretch does it take about sqrt(radius) steps. Go back further
    // only while the result still depends on where we started.
    for (std::int64_t reach = 16;; reach *= 2) {
        const std::int64_t start = std::max<std::int64_t>(0, step - reach);
        Clamp run;
        for (std::int64_t j = start; j < step; ++j) {
            const StepLimits limits = LimitsAt(j);
            run.Then(limits.RowStart - j, limits.ColumnEnd - j);
        }
        if (start == 0) return run.Apply(0) + step;
        if (run.IsConstant()) return run.Hi + step;
    }
}

std::int64_t EllipseShape::LastStep() const {
    // Step 0 always marks; no step leaves the box.
    return FirstWhere(1, middleUp_ + 1,
                      [&](std::int64_t j) { return FirstColumnAt(j) > lastColumn_; }) -
           1;
}

std::int64_t EllipseShape::TopRow() const {
    if (width_ == 0 || height_ == 0 || IsRectangle()) return 0;
    return middleUp_ - LastStep();
}

EllipseShape::StepRange EllipseShape::StepsOfRows(std::int64_t first, std::int64_t last) const {
    StepRange steps{std::numeric_limits<std::int64_t>::max(), -1};
    if (last > middleDown_) {
        steps.First = std::max(first, middleDown_) - middleDown_;
        steps.Last = last - 1 - middleDown_;
    }
    if (first <= middleUp_) {
        steps.First = std::min(steps.First, middleUp_ - std::min(last - 1, middleUp_));
        steps.Last = std::max(steps.Last, middleUp_ - first);
    }
    return steps;
}

std::vector<ShapeRow> EllipseShape::Rows(std::int64_t first, std::int64_t last) const {
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, height_);
    std::vector<ShapeRow> upper, lower;
    if (width_ == 0 || first >= last) return upper;
    if (IsRectangle()) {
        for (std::int64_t y = first; y < last; ++y)
            upper.push_back(MakeShapeRow(y, 0, width_, 0, 0));
        return upper;
    }
    const StepRange steps = StepsOfRows(first, last);
    std::int64_t column = FirstColumnAt(steps.First);
    for (std::int64_t j = steps.First; j <= steps.Last && column <= lastColumn_; ++j) {
        const StepLimits limits = LimitsAt(j);
        const std::int64_t exit = std::min(std::max(column, limits.RowStart), lastColumn_);
        const auto row = [&](std::int64_t y) {
            return MakeShapeRow(y, column, a_ + 1 - column, exit + 1, a_ - exit);
        };
        const std::int64_t down = middleDown_ + j, up = middleUp_ - j;
        if (down >= first && down < last) lower.push_back(row(down));
        if (up != down && up >= first && up < last) upper.push_back(row(up));
        column = std::min(std::max(column + 1, limits.RowStart + 1), limits.ColumnEnd + 1);
    }
    std::reverse(upper.begin(), upper.end());
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}

std::vector<ShapeRow> EllipseRows(Box64 box, std::int64_t first, std::int64_t last) {
    std::vector<ShapeRow> rows =
        EllipseShape(box.Width(), box.Height()).Rows(first - box.Top, last - box.Top);
    for (ShapeRow& row : rows) {
        row = ShapeRow{row.Y + box.Top, row.FillX0 + box.Left, row.FillX1 + box.Left,
                       row.InteriorX0 + box.Left, row.InteriorX1 + box.Left};
    }
    return rows;
}

}  // namespace host
