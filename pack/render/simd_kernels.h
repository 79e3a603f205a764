#pragma once
// The engine's inner loops, one table of them per instruction set, each file of the set
// simd_<name>.cpp. The portable table is plain C++ that builds and runs anywhere and defines what
// the others compute: every path gives its bytes exactly. A faster path hands the ends of its
// runs that fill no register to the portable one. processor.h chooses the table.

#include <cstddef>
#include <cstdint>

namespace zova {

struct TzMixTieRule;

struct SimdKernels {
    // The channel mix of a percent 1..99 (channel_mix.h): out[i] = the mix of base[i] (weight
    // 100 - percent) and overlay[i] (weight percent), for i < count; rule is
    // MixTieRuleOf(percent). out may be base; overlay overlaps neither.
    void (*Mix)(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                std::size_t count, std::int32_t percent, const TzMixTieRule* rule);
    // An indexed row (indexed_row.h): pixel i of out (three bytes, blue, green, red) gets colour
    // max(marks[0..i]) of colours (four bytes each, the fourth unused, readable for 15 entries
    // past every index), for i < count; marks, whole groups of 32 of them, are cleared. With
    // narrow, no sixteen consecutive pixels span more than fifteen indexes.
    void (*PaintIndexed)(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                         const std::uint32_t* colours, bool narrow);
    // A walk painted as runs of one colour: pixel i of out (three bytes, blue, green, red), for
    // i < count, gets colour k of colours (four bytes each, the fourth unused), k being how many
    // of the runs' starts at[0..steps - 1] (rising, each in 1..count - 1, several may be equal)
    // lie at or before i. Nothing outside the walk's pixels is written.
    void (*PaintRuns)(std::uint8_t* out, std::size_t count, const std::uint32_t* at,
                      std::size_t steps, const std::uint32_t* colours);
    // The mean run, in pixels a step, from which PaintRuns paints a walk faster than marks and
    // an indexed row do (measured: each store of a run costs about as much as a few pixels of
    // the indexed row, and fewer the wider the path's registers).
    float RunsFromPixelsPerStep;
    // Copies count pixels (three bytes each) from from to to in reverse order: to's first pixel
    // is from's last. The runs may not overlap; nothing outside them is read or written.
    void (*CopyMirrored)(std::uint8_t* to, const std::uint8_t* from, std::size_t count);
    // StepPixelsBody (step_pixels.h) for squares of 32 and of 64 bits.
    void (*StepPixels32)(const std::uint32_t* starts, std::size_t n, std::uint32_t b2,
                         std::uint32_t offset, std::uint32_t* at, bool rightward);
    void (*StepPixels64)(const std::uint64_t* starts, std::size_t n, std::uint64_t b2,
                         std::uint64_t offset, std::uint64_t* at, bool rightward);
};

extern const SimdKernels kPortableKernels;
#if defined(__x86_64__)
extern const SimdKernels kAvx2Kernels;
extern const SimdKernels kAvx512Kernels;
// The AVX2 table's PaintRuns, which the AVX-512 table shares.
void PaintRunsAvx2(std::uint8_t* out, std::size_t count, const std::uint32_t* at, std::size_t steps,
                   const std::uint32_t* colours);
#endif

// The table of the path in use (processor.h).
const SimdKernels& Kernels();

}  // namespace zova
