#pragma once
// The pixels of a 1-pixel line, as LineTo places them.
//
// One pixel per step of the major axis (x when |dx| >= |dy|). Pixel i lies i steps along the
// major axis from the start; its minor coordinate is start + i*dminor/dmajor rounded to the
// nearest integer, exact halves going to the smaller coordinate. Coordinates are int64 so that
// any two int32 points, each moved by an int32 origin, can be joined.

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
    // The indices First..Last-1 within [0, count) whose pixels have a major coordinate in
    // [lo, hi); First >= Last when there is none.
    struct IndexRange {
        std::int64_t First;
        std::int64_t Last;
    };
    IndexRange IndicesWithin(std::int64_t lo, std::int64_t hi, std::int64_t count) const;
    // True when the major axis is x.
    bool IsXMajor() const { return xMajor_; }

  private:
    Point64 from_;
    std::int64_t majorDelta_;  // signed
    std::int64_t minorDelta_;  // signed
    std::int64_t steps_;       // |majorDelta_|
    bool xMajor_;
};

}  // namespace host
