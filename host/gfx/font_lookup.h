#pragma once
// Finding an installed face for a font request through fontconfig.
//
// Any face name is accepted: the Windows faces are first replaced by their free stand-ins
// (face_aliases.h), then fontconfig picks the nearest installed face, and a name no installed
// font carries ends at the system's sans-serif face. The last kFaceLookupCacheEntries results
// used are cached, per (name, weight, italic).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// A font file and the face inside it. Whether the face is really bold or italic is read from
// the file itself (glyph_cache.h), since fontconfig's configuration may relabel a match.
struct FaceChoice {
    std::string File;
    std::int32_t Index = 0;  // face index inside the file (collections hold several)
};

constexpr std::size_t kFaceLookupCacheEntries = 256;

// The face for (faceName, weight, italic); nothing when fontconfig finds no scalable face at all.
// weight is a LOGFONT weight (100..900, 0 = normal).
std::optional<FaceChoice> LookUpFace(std::string_view faceName, std::int32_t weight, bool italic);

// The face the lookup falls back to when the file of a match cannot be opened.
std::optional<FaceChoice> LookUpFallbackFace(std::int32_t weight, bool italic);

// How many lookups the cache holds now.
std::size_t FaceLookupCacheSize();

}  // namespace host
