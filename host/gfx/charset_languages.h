#pragma once
// The language a LOGFONT character set stands for, as a hint for choosing fallback faces: a
// font that says it is Shift-JIS wants Japanese forms of the ideographs it lacks, one that says
// GB2312 the simplified Chinese ones.
//
//   SHIFTJIS 128 ja    HANGUL 129 ko      GB2312 134 zh-cn   CHINESEBIG5 136 zh-tw
//   GREEK 161 el       TURKISH 162 tr     VIETNAMESE 163 vi  HEBREW 177 he
//   ARABIC 178 ar      BALTIC 186 lt      RUSSIAN 204 ru     THAI 222 th
//   EASTEUROPE 238 pl
// Every other character set (ANSI, DEFAULT, SYMBOL, OEM, ...) names no language.

#include <cstdint>
#include <string_view>

namespace host {

// The language tag (RFC 3066, as fontconfig takes it) for charSet; empty when it names none.
std::string_view LanguageOfCharset(std::uint8_t charSet);

}  // namespace host
