#pragma once
// Copying a run of pixels mirrored, for pictures symmetric about a column.

#include <cstddef>
#include <cstdint>

namespace zova {

// Copies count pixels (three bytes each) from from to to in reverse order: to's first pixel is
// from's last. The runs may not overlap.
void CopyPixelsMirrored(std::uint8_t* to, const std::uint8_t* from, std::size_t count);

}  // namespace zova
