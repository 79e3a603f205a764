#pragma once
// The process's FreeType library, whose every allocation is counted, so that the glyph cache
// can hold what FreeType keeps for its faces and sizes within its budget along with its own
// glyph images.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>

namespace host {

// The library, made at the first call with FreeType's default modules; nullptr when FreeType
// cannot start. It lives until the process ends.
FT_Library TheFreeTypeLibrary();

// Bytes FreeType has allocated through the library and not yet freed.
std::size_t FreeTypeBytesInUse();

}  // namespace host
