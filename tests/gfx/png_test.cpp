// WritePng: the file holds the bitmap's pixels; a file that cannot be written is a reason, not a
// crash.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/gfx/bmp.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

std::filesystem::path OutputFolder() {
    const std::filesystem::path folder = std::filesystem::path(ZOVA_TEST_OUTPUT_DIR) / "png";
    std::filesystem::create_directories(folder);
    return folder;
}

// Reads a PNG back through libpng as blue, green, red rows.
Bitmap ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return Bitmap();
    image.format = PNG_FORMAT_BGR;
    Bitmap bitmap(static_cast<std::int32_t>(image.width), static_cast<std::int32_t>(image.height));
    if (bitmap.IsEmpty() ||
        png_image_finish_read(&image, nullptr, bitmap.Row(0), 0, nullptr) == 0) {
        png_image_free(&image);
        return Bitmap();
    }
    return bitmap;
}

TEST(WritePng, WritesEveryPixelInRedGreenBlueOrder) {
    const Bitmap picture = host_test::NumberedBitmap(7, 5);
    const std::string path = (OutputFolder() / "numbered.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(picture, path, &error)) << error;
    EXPECT_TRUE(error.empty());
    const Bitmap back = ReadPng(path);
    EXPECT_TRUE(host_test::SamePicture(back, picture, {}, "png_round_trip"));
    // IHDR: bit depth 8, colour type 2 (RGB, no alpha).
    std::ifstream file(path, std::ios::binary);
    std::vector<char> head(26);
    file.read(head.data(), 26);
    EXPECT_EQ(head[24], 8);
    EXPECT_EQ(head[25], 2);
}

TEST(WritePng, ReportsAFileThatCannotBeOpened) {
    const std::string path = (OutputFolder() / "no-such-folder" / "x.png").string();
    std::string error;
    EXPECT_FALSE(WritePng(host_test::NumberedBitmap(3, 3), path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(WritePng(host_test::NumberedBitmap(3, 3), path));  // no error text asked for
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(WritePng, RefusesAnEmptyBitmap) {
    const std::string path = (OutputFolder() / "empty.png").string();
    std::string error;
    EXPECT_FALSE(WritePng(Bitmap(), path, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace host
