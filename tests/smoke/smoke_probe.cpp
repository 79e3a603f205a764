// What the smoke test's driver script cannot do with the X tools alone:
//   smoke_probe expect SHOT.xwd X Y RRGGBB [X Y RRGGBB ...]   exit 0 when every pixel matches
//   smoke_probe pixel SHOT.xwd X Y                             prints the pixel's RRGGBB
//   smoke_probe png SHOT.xwd OUT.png                           the screenshot as a PNG, to look at
//   smoke_probe close WINDOW                                   a window manager's close request
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/gfx/bmp.h"
#include "tests/smoke/close_request.h"
#include "tests/smoke/xwd_image.h"

namespace {

host::Bitmap ReadShot(const char* path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    smoke::XwdImage shot = smoke::DecodeXwd(bytes);
    if (!shot.Error.empty()) std::fprintf(stderr, "%s: %s\n", path, shot.Error.c_str());
    return std::move(shot.Image);
}

// Pixels as the X tools write colours: RRGGBB.
unsigned long ToRrggbb(host::Color color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

int Expect(int count, char** args) {
    const host::Bitmap shot = ReadShot(args[0]);
    if (shot.IsEmpty() || (count - 1) % 3 != 0) return 2;
    int mismatches = 0;
    for (int i = 1; i + 2 < count; i += 3) {
        const int x = std::atoi(args[i]), y = std::atoi(args[i + 1]);
        const unsigned long expected = std::strtoul(args[i + 2], nullptr, 16);
        const unsigned long actual = ToRrggbb(shot.GetPixel(x, y));
        if (actual != expected) {
            std::printf("pixel %d,%d is %06lx, expected %06lx\n", x, y, actual, expected);
            ++mismatches;
        }
    }
    return mismatches == 0 ? 0 : 1;
}

int Pixel(char** args) {
    const host::Bitmap shot = ReadShot(args[0]);
    if (shot.IsEmpty()) return 2;
    std::printf("%06lx\n", ToRrggbb(shot.GetPixel(std::atoi(args[1]), std::atoi(args[2]))));
    return 0;
}

int Png(char** args) {
    const host::Bitmap shot = ReadShot(args[0]);
    std::string error;
    if (shot.IsEmpty() || !host::WritePng(shot, args[1], &error)) {
        std::fprintf(stderr, "cannot write %s %s\n", args[1], error.c_str());
        return 2;
    }
    return 0;
}

int Close(char** args) {
    std::string error;
    if (!smoke::SendCloseRequest(std::strtoull(args[0], nullptr, 0), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "expect" && argc >= 6) return Expect(argc - 2, argv + 2);
    if (command == "pixel" && argc == 5) return Pixel(argv + 2);
    if (command == "png" && argc == 4) return Png(argv + 2);
    if (command == "close" && argc == 3) return Close(argv + 2);
    std::fprintf(stderr, "usage: smoke_probe expect|pixel|png|close ...\n");
    return 2;
}
