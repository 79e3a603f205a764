// What the smoke test's driver script cannot do with the X tools alone:
//   smoke_probe expect SHOT.xwd X Y RRGGBB [X Y RRGGBB ...]   exit 0 when every pixel matches
//   smoke_probe pixel SHOT.xwd X Y                             prints the pixel's RRGGBB
//   smoke_probe png SHOT.xwd OUT.png                           the screenshot as a PNG, to look at
//   smoke_probe size SHOT.xwd                                  prints the width and height
//   smoke_probe scaled SHOT.xwd BIG.xwd FACTOR                 exit 0 when BIG is SHOT with each
//                                                              pixel a FACTOR x FACTOR block
//                                                              (FACTOR 1.5: edges at round(x
//                                                              * 1.5))
//   smoke_probe blocks SHOT.xwd N X Y W H                     exit 0 when every N x N block of
//                                                              the rectangle X Y W H (scale-1
//                                                              pixels, N times each) is one
//                                                              colour, as in a picture enlarged
//                                                              by N; else prints the first
//                                                              block that is not, exit 1
//   smoke_probe find SHOT.xwd PICTURE.png [FACTOR]             prints X Y where PICTURE (each
//                                                              pixel a FACTOR x FACTOR block) is
//                                                              found in SHOT, pixel for pixel;
//                                                              exit 1 when it is nowhere
//   smoke_probe close WINDOW                                   a window manager's close request
//   smoke_probe transient-for WINDOW                           prints its WM_TRANSIENT_FOR, 0: none
//   smoke_probe above UPPER LOWER                              exit 0 when UPPER is in front
//   smoke_probe focus                                          prints the X input focus, 0: None
//   smoke_probe ping WINDOW MS                                 exit 0 when its program answers a
//                                                              _NET_WM_PING within MS
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/gfx/bmp.h"
#include "tests/smoke/close_request.h"
#include "tests/smoke/png_read.h"
#include "tests/smoke/window_ping.h"
#include "tests/smoke/window_query.h"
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

int Size(char** args) {
    const host::Bitmap shot = ReadShot(args[0]);
    if (shot.IsEmpty()) return 2;
    std::printf("%d %d\n", shot.Width(), shot.Height());
    return 0;
}

// Where edge x of the small picture lies in the big one: round(x * factor), halves to even.
int Edge(int x, double factor) {
    return static_cast<int>(std::nearbyint(x * factor));
}

// The small picture's pixel that covers pixel x of the big one.
int Covering(int x, double factor) {
    int small = static_cast<int>(x / factor);
    while (Edge(small, factor) > x) --small;
    while (Edge(small + 1, factor) <= x) ++small;
    return small;
}

int Scaled(char** args) {
    const host::Bitmap shot = ReadShot(args[0]);
    const host::Bitmap big = ReadShot(args[1]);
    const double factor = std::atof(args[2]);
    if (shot.IsEmpty() || big.IsEmpty() || !(factor >= 1.0)) return 2;
    if (big.Width() != Edge(shot.Width(), factor) || big.Height() != Edge(shot.Height(), factor)) {
        std::printf("%d x %d is not %d x %d times %s\n", big.Width(), big.Height(), shot.Width(),
                    shot.Height(), args[2]);
        return 1;
    }
    for (std::int32_t y = 0; y < big.Height(); ++y) {
        for (std::int32_t x = 0; x < big.Width(); ++x) {
            const host::Color expected = shot.GetPixel(Covering(x, factor), Covering(y, factor));
            if (big.GetPixel(x, y) != expected) {
                std::printf("pixel %d,%d is %06lx, expected %06lx\n", x, y,
                            ToRrggbb(big.GetPixel(x, y)), ToRrggbb(expected));
                return 1;
            }
        }
    }
    return 0;
}

int Blocks(char** args) {
    const host::Bitmap shot = ReadShot(args[0]);
    const int n = std::atoi(args[1]);
    if (shot.IsEmpty() || n < 1) return 2;
    const int left = std::atoi(args[2]), top = std::atoi(args[3]);
    const int width = std::atoi(args[4]), height = std::atoi(args[5]);
    for (int by = top; by < top + height; ++by) {
        for (int bx = left; bx < left + width; ++bx) {
            const host::Color first = shot.GetPixel(bx * n, by * n);
            for (int y = by * n; y < (by + 1) * n; ++y) {
                for (int x = bx * n; x < (bx + 1) * n; ++x) {
                    if (shot.GetPixel(x, y) == first) continue;
                    std::printf("block %d,%d: pixel %d,%d is %06lx, not %06lx\n", bx, by, x, y,
                                ToRrggbb(shot.GetPixel(x, y)), ToRrggbb(first));
                    return 1;
                }
            }
        }
    }
    return 0;
}

bool FoundAt(const host::Bitmap& shot, const host::Bitmap& picture, int left, int top) {
    const std::size_t rowBytes = picture.Stride();
    for (std::int32_t y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* shown =
            shot.Row(top + y) + std::size_t{3} * static_cast<std::size_t>(left);
        if (std::memcmp(shown, picture.Row(y), rowBytes) != 0) return false;
    }
    return true;
}

// Each pixel of small as a factor x factor block.
host::Bitmap Enlarged(const host::Bitmap& small, int factor) {
    host::Bitmap big(small.Width() * factor, small.Height() * factor);
    for (std::int32_t y = 0; y < big.Height(); ++y) {
        for (std::int32_t x = 0; x < big.Width(); ++x) {
            big.SetPixel(x, y, small.GetPixel(x / factor, y / factor));
        }
    }
    return big;
}

int Find(int count, char** args) {
    const host::Bitmap shot = ReadShot(args[0]);
    std::string error;
    host::Bitmap picture = smoke::ReadPng(args[1], &error);
    if (picture.IsEmpty()) std::fprintf(stderr, "%s: %s\n", args[1], error.c_str());
    const int factor = count > 2 ? std::atoi(args[2]) : 1;
    if (shot.IsEmpty() || picture.IsEmpty() || factor < 1) return 2;
    if (factor > 1) picture = Enlarged(picture, factor);
    for (int top = 0; top + picture.Height() <= shot.Height(); ++top) {
        for (int left = 0; left + picture.Width() <= shot.Width(); ++left) {
            if (FoundAt(shot, picture, left, top)) {
                std::printf("%d %d\n", left, top);
                return 0;
            }
        }
    }
    return 1;
}

// Prints a window id or fails with the reason.
int PrintWindow(const std::optional<std::uint64_t>& window, const std::string& error) {
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::printf("%llu\n", static_cast<unsigned long long>(*window));
    return 0;
}

std::uint64_t WindowArgument(const char* text) {
    return std::strtoull(text, nullptr, 0);
}

int Above(char** args) {
    std::string error;
    const std::optional<bool> above =
        smoke::IsAbove(WindowArgument(args[0]), WindowArgument(args[1]), &error);
    if (!above) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return *above ? 0 : 1;
}

int Close(char** args) {
    std::string error;
    if (!smoke::SendCloseRequest(WindowArgument(args[0]), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return 0;
}

int Ping(char** args) {
    std::string error;
    const std::optional<bool> answered =
        smoke::PingWindow(WindowArgument(args[0]), std::atoi(args[1]), &error);
    if (!answered) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return *answered ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "expect" && argc >= 6) return Expect(argc - 2, argv + 2);
    if (command == "pixel" && argc == 5) return Pixel(argv + 2);
    if (command == "png" && argc == 4) return Png(argv + 2);
    if (command == "size" && argc == 3) return Size(argv + 2);
    if (command == "scaled" && argc == 5) return Scaled(argv + 2);
    if (command == "blocks" && argc == 8) return Blocks(argv + 2);
    if (command == "find" && (argc == 4 || argc == 5)) return Find(argc - 2, argv + 2);
    if (command == "close" && argc == 3) return Close(argv + 2);
    if (command == "above" && argc == 4) return Above(argv + 2);
    if (command == "ping" && argc == 4) return Ping(argv + 2);
    std::string error;
    if (command == "transient-for" && argc == 3) {
        return PrintWindow(smoke::TransientFor(WindowArgument(argv[2]), &error), error);
    }
    if (command == "focus" && argc == 2) return PrintWindow(smoke::KeyboardFocus(&error), error);
    std::fprintf(stderr,
                 "usage: smoke_probe "
                 "expect|pixel|png|size|scaled|blocks|find|close|transient-for|above|focus|ping "
                 "...\n");
    return 2;
}
