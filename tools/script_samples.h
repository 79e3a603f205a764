/*
 * Supplies a compile-time table that the sample sheet walks by index, taking its row count from
 * the table's size and drawing only Text, so the order of entries is the order of rows.
 */
#pragma once
// One short text in each script the host draws, for the script pictures and the text tests.

#include <array>
#include <string_view>

namespace zova_tools {

// Both views point into string literals, which live as long as the program; nothing is owned.
struct ScriptSample {
    std::string_view Name;
    std::string_view Text;  // UTF-8
};

// The size must follow the entries: one too many fails to compile, one too few leaves an empty
// Text and a row without text.
inline constexpr std::array<ScriptSample, 13> kScriptSamples = {{
    {"Latin", "Caf\u00e9 na\u00efve"},
    {"Latin, decomposed", "Cafe\u0301 nai\u0308ve"},
    {"Greek", "\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1"},
    {"Cyrillic", "\u041f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440"},
    {"Combining marks", "a\u0323\u0302 o\u0308\u0304 x\u0303"},
    {"Hebrew", "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd"},
    {"Arabic", "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645"},
    {"Devanagari", "\u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928\u093f\u092f\u093e"},
    {"Thai", "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e0a\u0e32\u0e27\u0e42\u0e25\u0e01"},
    {"Chinese", "\u4f60\u597d\uff0c\u4e16\u754c"},
    {"Japanese", "\u3053\u3093\u306b\u3061\u306f\u4e16\u754c"},
    {"Emoji", "\U0001F600 \u2764\uFE0F \U0001F44D\U0001F3FD \U0001F1EB\U0001F1F7"},
    {"Mixed directions",
     "Total 42 \u05e9\u05e7\u05dc\u05d9\u05dd = \u0661\u0662 \u062f\u064a\u0646\u0627\u0631"},
}};

}  // namespace zova_tools
