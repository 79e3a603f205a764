#pragma once
// The pixels of a 1-pixel line, as LineTo places them.
//
// One pixel per step of the major axis (x when |dx| >= |dy|). Pixel i lies i steps along the
// major axis from the start; its minor coordinate is start + i*dminor/dmajor rounded to the
// nearest integer, exact halves going to the smaller coordinate. Coordinates are int64 so that
// any two int32 points, each moved by an int32 origin, can be joined.
//
// Both coordinates move monotonically along the path, so the pixels inside any band of columns
// or rows have consecutive indices; callers visit only those.

#include <cstdint>

namespace host {

struct Point64 {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

class LinePath {
  public:
    LinePath(Point64 from, Point64 to);

    // The number of major-axis steps from start to end; 0 for a zero-length line.
    std::int64_t Steps() const { return steps_; }
    // Pixel i of the path; i = 0 is the start and i = Steps() the end point.
    Point64 At(std::int64_t i) const;

    // Indices First..Last-1; empty when First >= Last.
    struct IndexRange {
        std::int64_t First = 0;
        std::int64_t Last = 0;
    };
    // The indices below count whose pixels lie in columns lo..hi-1 (or rows lo..hi-1).
    IndexRange IndicesInColumns(std::int64_t lo, std::int64_t hi, std::int64_t count) const;
    IndexRange IndicesInRows(std::int64_t lo, std::int64_t hi, std::int64_t count) const;

  private:
    std::int64_t MinorAt(std::int64_t i) const;
    IndexRange IndicesWithin(bool xAxis, std::int64_t lo, std::int64_t hi,
                             std::int64_t count) const;

    Point64 from_;
    std::int64_t majorDelta_;  // signed
    std::int64_t minorDelta_;  // signed
    std::int64_t steps_;       // |majorDelta_|
    bool xMajor_;
};

}  // namespace host
