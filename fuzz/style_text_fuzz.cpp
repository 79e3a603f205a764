// Any text read as a style: the reader must stay inside the text, and what the writer makes of
// the result must read back to itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "pack/style/style.h"
#include "pack/style/style_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto style = NewTzStyle();
    TextToStyle(*style, text);
    const std::string written = StyleToText(*style);
    auto reread = NewTzStyle();
    TextToStyle(*reread, written);
    if (StyleToText(*reread) != written) __builtin_trap();
    return 0;
}
