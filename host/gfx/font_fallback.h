#pragma once
// Faces for the characters a font's own face lacks: fontconfig's list of the installed faces
// sorted by how well they suit the request (FcFontSort, the same family, weight and slant, and
// the language of the font's character set first, charset_languages.h), and
// for each character the first face on it that has the character and FreeType can open as a
// scalable face.
//
// The sorted list is made once per request (family, weight, italic, language) and each
// character's choice
// is remembered with it; the last kFallbackListCacheEntries requests used keep their lists, and
// a list forgets its choices when it holds kFallbackChoicesPerList of them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/gfx/font_lookup.h"

namespace host {

constexpr std::size_t kFallbackListCacheEntries = 32;
constexpr std::size_t kFallbackChoicesPerList = 4096;

class FallbackList;

// The fallback list of one font request, found (or made) once for the many characters of a text.
class FallbackFaces {
  public:
    FallbackFaces(std::string_view faceName, std::int32_t weight, bool italic,
                  std::uint8_t charSet);

    // The face to draw code with; nullptr when no installed face has it. With colour, only
    // faces with colour glyphs (emoji faces) are considered. The choice stays valid until the
    // next call, or the next FallbackFaces made.
    const FaceChoice* For(char32_t code, bool colour = false);

  private:
    FallbackList* list_;
};

}  // namespace host
