// Prints the font file each face name given on the command line resolves to, upright and
// italic, normal and bold, one a line: the files a program naming those faces draws with.
#include <cstdio>

#include "host/gfx/font.h"
#include "host/gfx/text.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const std::int32_t weight : {host::FW_NORMAL, host::FW_BOLD}) {
            for (const bool italic : {false, true}) {
                const host::Font font{.Face = argv[i], .Weight = weight, .Italic = italic};
                std::printf("%s\n", host::ResolvedFontFile(font).c_str());
            }
        }
    }
    return 0;
}
