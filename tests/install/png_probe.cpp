// Reads a PNG and prints its size, then the colour of each pixel asked for, so that a shell test
// can look at a picture that a program built against the installed package wrote.
//
//   install_png_probe FILE [X,Y ...]    prints "WIDTH HEIGHT", then one RRGGBB line per point
//
// A point outside the picture prints "outside"; a file that is not a readable PNG exits with 1.

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Picture {
    png_uint_32 Width = 0;
    png_uint_32 Height = 0;
    std::vector<unsigned char> Rgb;  // three bytes a pixel, rows from the top
};

bool ReadPng(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) return false;
    image.format = PNG_FORMAT_RGB;
    picture.Width = image.width;
    picture.Height = image.height;
    picture.Rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, picture.Rgb.data(), 0, nullptr) != 0;
}

void PrintPoint(const Picture& picture, const std::string& point) {
    long x = -1;
    long y = -1;
    if (std::sscanf(point.c_str(), "%ld,%ld", &x, &y) != 2 || x < 0 || y < 0 ||
        x >= static_cast<long>(picture.Width) || y >= static_cast<long>(picture.Height)) {
        std::printf("outside\n");
        return;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * picture.Width + x) * 3;
    std::printf("%02X%02X%02X\n", picture.Rgb[at], picture.Rgb[at + 1], picture.Rgb[at + 2]);
}

}  // namespace

int main(int argc, char** argv) {
    Picture picture;
    if (argc < 2 || !ReadPng(argv[1], picture)) {
        std::fprintf(stderr, "install_png_probe: cannot read %s\n", argc < 2 ? "(none)" : argv[1]);
        return 1;
    }
    std::printf("%u %u\n", picture.Width, picture.Height);
    for (int i = 2; i < argc; ++i) PrintPoint(picture, argv[i]);
    return 0;
}
