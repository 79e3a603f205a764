/*
 * Builds and compares the pictures of the render tests, and switches the kernels between
 * instruction-set paths around each test. A failed comparison first saves both pictures as PNGs,
 * then describes the size mismatch or the first differing pixel. The chosen path is state shared
 * by the whole process, so the fixture saves it in SetUp and puts it back in TearDown.
 */
#include "tests/pack/render/render_support.h"

#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>

#include "host/gfx/bmp.h"

namespace render_test {

host::Bitmap Filled(std::int32_t width, std::int32_t height, host::Color color) {
    host::Bitmap bitmap(width, height);
    bitmap.Fill(color);
    return bitmap;
}

std::array<int, 3> Rgb(const host::Bitmap& bitmap, std::int32_t x, std::int32_t y) {
    const host::Color c = bitmap.GetPixel(x, y);
    return {host::RedOf(c), host::GreenOf(c), host::BlueOf(c)};
}

namespace {

void WriteForPerson(const host::Bitmap& bitmap, const std::string& name) {
    // Creates missing parent folders too, and accepts a folder that already exists. The name alone
    // picks the file, so cases that should keep separate pictures need separate names.
    std::filesystem::create_directories(ZOVA_TEST_OUTPUT_DIR);
    host::WritePng(bitmap, std::string(ZOVA_TEST_OUTPUT_DIR) + "/" + name + ".png");
}

// An AssertionResult streams each value through a fresh message, so a std::hex given to it
// would not reach the next value: the text is made here.
std::string Hex(host::Color color) {
    std::ostringstream text;
    // setw holds for the next output only, so it has to come after the "0x". 0x00FFFF gives
    // 0x00ffff.
    text << "0x" << std::hex << std::setw(6) << std::setfill('0') << color;
    return text.str();
}

}  // namespace

testing::AssertionResult SamePicture(const host::Bitmap& actual, const host::Bitmap& expected,
                                     std::string_view name) {
    if (actual == expected) return testing::AssertionSuccess();
    WriteForPerson(actual, std::string(name));
    WriteForPerson(expected, std::string(name) + "_expected");
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << name << ": written to " << ZOVA_TEST_OUTPUT_DIR << "; ";
    // Sizes come first because the loop below reads both bitmaps at coordinates taken from actual.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        return failure << "size " << actual.Width() << "x" << actual.Height() << " instead of "
                       << expected.Width() << "x" << expected.Height();
    }
    for (std::int32_t y = 0; y < actual.Height(); ++y) {
        for (std::int32_t x = 0; x < actual.Width(); ++x) {
            if (actual.GetPixel(x, y) == expected.GetPixel(x, y)) continue;
            return failure << "first difference at (" << x << "," << y
                           << "): " << Hex(actual.GetPixel(x, y)) << " instead of "
                           << Hex(expected.GetPixel(x, y));
        }
    }
    // Reached when the bitmaps compare unequal though GetPixel shows no difference; that still
    // fails.
    return failure;
}

void OnEachSimdPath::SetUp() {
    // Saved before the skip, since TearDown runs for skipped tests as well and would otherwise set
    // the member's initial Portable.
    before_ = zova::ChosenSimdPath();
    if (!zova::ProcessorRuns(GetParam())) {
        GTEST_SKIP() << "this processor does not run the " << zova::SimdPathName(GetParam())
                     << " path";
    }
    zova::UseSimdPath(GetParam());
}

void OnEachSimdPath::TearDown() {
    zova::UseSimdPath(before_);
}

testing::internal::ParamGenerator<zova::SimdPath> EverySimdPath() {
    // Paths the processor lacks are listed too, so they show up as skipped.
    return testing::Values(zova::SimdPath::Portable, zova::SimdPath::Avx2, zova::SimdPath::Avx512);
}

std::string SimdPathTestName(const testing::TestParamInfo<zova::SimdPath>& info) {
    // GoogleTest accepts only letters, digits and underscores here, and each name must be unique.
    return zova::SimdPathName(info.param);
}

}  // namespace render_test
