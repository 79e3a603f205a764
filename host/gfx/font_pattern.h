#pragma once
// The fontconfig pattern a font request becomes, shared by the face lookup and the fallback
// list: the family after the Windows stand-ins (face_aliases.h), weight, slant, scalable faces
// only, with the configuration's substitutions applied.

#include <fontconfig/fontconfig.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace host {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The family fontconfig is asked for when a program names faceName: the name as LOGFONT would
// hold it (up to the first NUL, at most Font::kFaceNameCapacity - 1 bytes without splitting a
// character, well-formed UTF-8), replaced by its installed stand-in if it has one.
std::string RequestedFamily(std::string_view faceName);

// LOGFONT's 0 is "don't care", which GDI serves as normal; the result lies in 1..1000.
std::int32_t NormalWeight(std::int32_t weight);

// The pattern for family (none when empty), a LOGFONT weight and slant, and a language (none
// when empty; given, it ranks above the family), ready to match or sort; nullptr when
// fontconfig cannot make one.
PatternPtr RequestPattern(const std::string& family, std::int32_t weight, bool italic,
                          std::string_view language = {});

}  // namespace host
