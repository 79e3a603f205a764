// The screenshot tool: pictures of both forms, with and without a style, and its failures.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/pack/style/temp_folder.h"

namespace {

// Runs the tool in folder, so that whatever it writes by mistake lands there too.
int RunTool(const TempFolder& folder, const std::string& arguments) {
    // The && keeps the tool from running in another folder if cd fails. Error output is dropped
    // because several tests provoke failures on purpose.
    const std::string command = "cd '" + folder.Path().string() + "' && " +
                                std::string(SCREENSHOT_PATH) + " " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself. The -1 for a shell that did not
    // exit normally cannot be mistaken for the 0, 1 or 2 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct PngSize {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    friend bool operator==(const PngSize&, const PngSize&) = default;
};

// The size in a PNG's header; 0 x 0 when the file is no PNG.
PngSize SizeOf(const std::string& file) {
    const std::string bytes = TempFolder::Read(file);
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then width at 16 and height at 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
    const auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // PNG stores numbers with the high byte first, so 00 00 02 60 gives 608. Without the
            // cast, a byte such as E2, the low byte of 226, would turn negative where char is
            // signed and spoil the value.
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        }
        return value;
    };
    return PngSize{word(16), word(20)};
}

TEST(DemoScreenshotToolTest, WritesBothFormsAtTheirClientSizes) {
    TempFolder folder;
    ASSERT_EQ(RunTool(folder, "."), 0);
    EXPECT_EQ(SizeOf(folder.File("main_form.png")), (PngSize{608, 226}));
    EXPECT_EQ(SizeOf(folder.File("form2.png")), (PngSize{307, 149}));
}

// Every form at the device size of its client area: round(side * factor), halves to even.
TEST(DemoScreenshotToolTest, AScaleDrawsTheFormsAtTheDeviceSize) {
    // At 1.5 the second form meets both roundings: 307 gives 460.5 and goes down to 460, 149 gives
    // 223.5 and goes up to 224.
    const struct {
        const char* Scale;
        PngSize Main;
        PngSize Second;
    } cases[] = {
        {"2", {1216, 452}, {614, 298}},
        {"1.5", {912, 339}, {460, 224}},
    };
    for (const auto& c : cases) {
        // A new folder for each factor, so that pictures from the previous run cannot satisfy the
        // checks.
        TempFolder folder;
        ASSERT_EQ(RunTool(folder, std::string("--scale ") + c.Scale + " ."), 0) << c.Scale;
        EXPECT_EQ(SizeOf(folder.File("main_form.png")), c.Main) << c.Scale;
        EXPECT_EQ(SizeOf(folder.File("form2.png")), c.Second) << c.Scale;
    }
}

TEST(DemoScreenshotToolTest, AStyleNamesThePicturesAndChangesTheMainForm) {
    TempFolder folder;
    ASSERT_EQ(RunTool(folder, "."), 0);
    const std::string style = std::string(ZOVA_SOURCE_DIR) + "/styles/blue.tzs";
    ASSERT_EQ(RunTool(folder, "--style " + style + " ."), 0);
    EXPECT_EQ(SizeOf(folder.File("main_form_blue.png")), (PngSize{608, 226}));
    EXPECT_NE(TempFolder::Read(folder.File("main_form_blue.png")),
              TempFolder::Read(folder.File("main_form.png")));
    // The second form follows no style, so its picture must match byte for byte.
    EXPECT_EQ(TempFolder::Read(folder.File("form2_blue.png")),
              TempFolder::Read(folder.File("form2.png")));
}

// Exit code 1 stands for a style that cannot be read, 2 for a wrong command line.
TEST(DemoScreenshotToolTest, AStyleThatCannotBeReadOrAWrongCommandLineWritesNothing) {
    TempFolder folder;
    EXPECT_EQ(RunTool(folder, "--style none.tzs ."), 1);
    EXPECT_EQ(RunTool(folder, ""), 2);
    EXPECT_EQ(RunTool(folder, "--style"), 2);
    EXPECT_EQ(RunTool(folder, "one two"), 2);
    for (const char* scale : {"0.5", "5", "two", "1.5x", "nan"}) {
        EXPECT_EQ(RunTool(folder, std::string("--scale ") + scale + " ."), 2) << scale;
    }
    // All nine runs share the folder, so this one count covers them all.
    EXPECT_EQ(folder.EntryCount(), 0u);
}

}  // namespace
