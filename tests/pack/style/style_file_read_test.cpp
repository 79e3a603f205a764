// Loading what only looks like a style file: reads that fail, sizes that lie, a file that grows
// while it is read and a FIFO swapped in under the name. Each must fail cleanly or read at most
// what a style file may hold, and none may hang or end the program.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "tests/pack/style/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::unique_ptr<TzStyle> ChangedStyle() {
    auto style = NewTzStyle();
    zova::SetHotEndColor(*style->ControlScheme, 0x00102030);
    style->Font.Face = "Before";
    return style;
}

TEST(StyleFileReadTest, AFailedReadOrAnOversizedFileLoadsNothing) {
    // /proc/self/mem opens, reports itself a regular file and fails every read at offset 0;
    // /proc/kallsyms reports size 0 and holds megabytes.
    for (const std::string name : {"/proc/self/mem", "/proc/kallsyms"}) {
        SCOPED_TRACE(name);
        if (!fs::exists(name)) continue;
        const auto style = ChangedStyle();
        EXPECT_FALSE(SaveLoadStyle(*style, name, false));
        EXPECT_EQ(StyleToText(*style), StyleToText(*ChangedStyle()));
    }
}

TEST(StyleFileReadTest, AFileThatReportsSizeZeroIsReadForWhatItHolds) {
    const std::string name = "/proc/filesystems";
    const std::string content = TempFolder::Read(name);
    if (content.size() < 132) GTEST_SKIP() << name << " is too short here";
    ASSERT_EQ(fs::file_size(name), 0u);
    const auto style = ChangedStyle();
    EXPECT_TRUE(SaveLoadStyle(*style, name, false));
    EXPECT_EQ(style->Font.Face, content.substr(132));
}

// A writer appends to the file while it is loaded again and again: no load returns more than
// the cap, and once the file is past it, loads fail.
TEST(StyleFileReadTest, AFileThatGrowsWhileReadNeverGivesMoreThanTheCap) {
    TempFolder folder;
    const std::string file = folder.File("growing.tzs");
    TempFolder::Write(file, StyleToText(*NewTzStyle()));
    std::atomic<bool> grown = false;
    std::thread writer([&] {
        FILE* out = std::fopen(file.c_str(), "ab");
        const std::string chunk(512, 'g');
        while (out && static_cast<std::size_t>(std::ftell(out)) < 4 * zova::kMaxStyleFileBytes) {
            std::fwrite(chunk.data(), 1, chunk.size(), out);
            std::fflush(out);
        }
        if (out) std::fclose(out);
        grown = true;
    });
    int loaded = 0;
    std::size_t longestFace = 0;
    while (!grown) {
        const auto style = NewTzStyle();
        if (!SaveLoadStyle(*style, file, false)) continue;
        ++loaded;
        longestFace = std::max(longestFace, style->Font.Face.size());
    }
    writer.join();
    EXPECT_LE(longestFace, zova::kMaxStyleFileBytes - 132);
    const auto style = ChangedStyle();
    EXPECT_FALSE(SaveLoadStyle(*style, file, false));
    EXPECT_EQ(StyleToText(*style), StyleToText(*ChangedStyle()));
    RecordProperty("loads while growing", loaded);
}

// The name is swapped between a style file and a FIFO as fast as the kernel allows. A load
// whose name was a regular file just before it and that then met the FIFO shows that the
// window between looking at a name and opening it was hit; the FIFO must fail the load, never
// block it. Should a load block all the same, the swapper opens the FIFO for writing once the
// time is up, which releases it, and the test fails.
TEST(StyleFileReadTest, AFifoSwappedInUnderTheNameFailsTheLoadWithoutBlocking) {
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    const std::string other = folder.File("other");
    const auto saved = NewTzStyle();
    saved->Font.Face = "Swapped";
    ASSERT_TRUE(SaveLoadStyle(*saved, file, true));
    ASSERT_EQ(::mkfifo(other.c_str(), 0600), 0);

    const auto deadline = Clock::now() + std::chrono::seconds(10);
    std::atomic<bool> done = false;
    std::atomic<bool> blocked = false;
    std::thread swapper([&] {
        while (!done) {
            ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
            if (Clock::now() < deadline + std::chrono::seconds(2)) continue;
            blocked = true;
            for (const std::string& name : {file, other}) {
                const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
        }
    });
    int windowHits = 0;
    int loaded = 0;
    while (Clock::now() < deadline && (windowHits < 5 || loaded < 5)) {
        std::error_code ignored;
        const bool lookedRegular = fs::is_regular_file(file, ignored);
        const auto style = ChangedStyle();
        if (SaveLoadStyle(*style, file, false)) {
            ++loaded;
            EXPECT_EQ(style->Font.Face, "Swapped");
        } else {
            windowHits += lookedRegular ? 1 : 0;
            EXPECT_EQ(StyleToText(*style), StyleToText(*ChangedStyle()));
        }
    }
    done = true;
    swapper.join();
    EXPECT_FALSE(blocked) << "a load blocked on the FIFO";
    EXPECT_GE(windowHits, 1) << "the swap never fell between the look and the open";
    EXPECT_GE(loaded, 1);
}

}  // namespace
