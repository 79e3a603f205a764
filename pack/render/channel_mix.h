#pragma once
// The channel mix behind BlendBitmap, over runs of bytes: each target byte t with its overlay
// byte o becomes Round(t * a + o * b), a = (100 - percent) / 100 and b = 1 - a in double
// precision, halves to even, clamped to 0..255.
//
// For percents 0..100 the bytes come from integer arithmetic that gives exactly what the double
// formula gives (see channel_mix.cpp), with a per-percent rule for the ties that arithmetic alone
// could not tell; other percents run the double formula byte by byte.

#include <cstddef>
#include <cstdint>

namespace zova {

class TzChannelMix {
  public:
    explicit TzChannelMix(std::int32_t percent);

    // target[i] = mix of target[i] and overlay[i], for i < count; the runs may not overlap.
    void Apply(std::uint8_t* target, const std::uint8_t* overlay, std::size_t count) const;

    // out[i] = mix of base[i] and overlay[i], for i < count; out may be base, overlay overlaps
    // neither.
    void Apply(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
               std::size_t count) const;

    // The defining formula for one channel.
    std::uint8_t Channel(std::uint8_t target, std::uint8_t overlay) const;

  private:
    std::int32_t percent_;
    double keep_;  // a
    double take_;  // b
};

}  // namespace zova
