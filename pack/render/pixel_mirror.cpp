#include "pack/render/pixel_mirror.h"

#include <array>
#include <cstring>

#include <immintrin.h>

#include "pack/render/processor.h"

namespace zova {

namespace {

constexpr std::size_t kBlock = 16;  // pixels, 48 bytes

void CopyMirroredPortable(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) std::memcpy(to + 3 * i, from + 3 * (count - 1 - i), 3);
}

// Byte j of a mirrored block is byte j % 3 of pixel 15 - j / 3.
constexpr std::array<std::uint8_t, 64> MirrorBytes() {
    std::array<std::uint8_t, 64> index{};
    for (std::size_t j = 0; j < 3 * kBlock; ++j) {
        index[j] = static_cast<std::uint8_t>(3 * (kBlock - 1 - j / 3) + j % 3);
    }
    return index;
}

alignas(64) constexpr std::array<std::uint8_t, 64> kMirrorBytes = MirrorBytes();

// Sixteen pixels at a time from from's end, each block reversed by one byte permute; the
// masked loads and stores touch only the runs' own 48 bytes.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void CopyMirroredAvx512(
    std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    const __m512i mirror = _mm512_load_si512(kMirrorBytes.data());
    const __mmask64 block = (std::uint64_t{1} << (3 * kBlock)) - 1;
    std::size_t done = 0;
    for (; done + kBlock <= count; done += kBlock) {
        const __m512i pixels = _mm512_maskz_loadu_epi8(block, from + 3 * (count - done - kBlock));
        _mm512_mask_storeu_epi8(to + 3 * done, block,
                                _mm512_maskz_permutexvar_epi8(block, mirror, pixels));
    }
    CopyMirroredPortable(to + 3 * done, from, count - done);
}

}  // namespace

void CopyPixelsMirrored(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    (HasAvx512Bytes() ? CopyMirroredAvx512 : CopyMirroredPortable)(to, from, count);
}

}  // namespace zova
