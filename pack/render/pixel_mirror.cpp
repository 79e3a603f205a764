/*
 * Forwards to the mirrored-copy routine of whichever kernel set is currently chosen.
 */
#include "pack/render/pixel_mirror.h"

#include "pack/render/simd_kernels.h"

namespace zova {

void CopyPixelsMirrored(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    Kernels().CopyMirrored(to, from, count);
}

}  // namespace zova
