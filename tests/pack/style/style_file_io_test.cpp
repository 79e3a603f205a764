// Saving and loading style files: round trips, files that are not style files, and saves that
// fail without harming the file they were to replace.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "tests/pack/style/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// No style text reads like this, so finding it again shows that the target was neither cut short
// nor replaced.
const std::string kOldContent = "the old file, which a failed save must leave alone";

// Differs from the defaults in the scheme, a flag and the font, so a load that did nothing, or
// only part of its work, shows in the text.
std::unique_ptr<TzStyle> ChangedStyle() {
    auto style = NewTzStyle();
    zova::SetBorderColor(*style->ControlScheme, 0x80000010);
    style->HotTrack = 1;
    style->Font.Height = -15;
    style->Font.Face = "DejaVu Serif";
    return style;
}

TEST(StyleFileTest, SaveThenLoadRestoresTheStyle) {
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    const auto saved = ChangedStyle();
    ASSERT_TRUE(SaveLoadStyle(*saved, file, true));
    EXPECT_EQ(TempFolder::Read(file), StyleToText(*saved));
    EXPECT_EQ(folder.EntryCount(), 1u) << "no temporary file is left";

    auto loaded = NewTzStyle();
    ASSERT_TRUE(SaveLoadStyle(*loaded, file, false));
    EXPECT_EQ(StyleToText(*loaded), StyleToText(*saved));
}

TEST(StyleFileTest, SaveReplacesTheWholeFileAndKeepsItsPermissions) {
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    // Longer than the default style's text, so old bytes left behind the new ones would show in
    // the comparison.
    TempFolder::Write(file, std::string(500, 'x'));
    // Mode 0640 has to be carried over when a new file takes the old one's place.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const auto style = NewTzStyle();
    ASSERT_TRUE(SaveLoadStyle(*style, file, true));
    EXPECT_EQ(TempFolder::Read(file), StyleToText(*style));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(StyleFileTest, WhatIsNotAStyleFileLoadsNothing) {
    TempFolder folder;
    const std::string fifo = folder.File("pipe.tzs");
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.File("huge.tzs");
    TempFolder::Write(huge, std::string(zova::kMaxStyleFileBytes + 1, '0'));
    const std::string empty = folder.File("empty.tzs");
    TempFolder::Write(empty, "");
    const std::string shortFile = folder.File("short.tzs");
    // The face name starts at byte 132, so 131 bytes end one short of the fixed part.
    TempFolder::Write(shortFile, StyleToText(*NewTzStyle()).substr(0, 131));
    const std::string names[] = {
        folder.File("missing.tzs"), folder.Path().string(), fifo, huge, empty, shortFile};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto style = ChangedStyle();
        EXPECT_FALSE(SaveLoadStyle(*style, name, false));
        // The expected text comes from a newly built style, so even a partly loaded field would
        // differ.
        EXPECT_EQ(StyleToText(*style), StyleToText(*ChangedStyle()));
    }
}

// Lowers the largest file this process may write, so that a write fails part-way as it would
// on a full disk; root ignores permissions but not this limit.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
        // save can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit drops; the hard one stays, so the destructor may raise it again
        // without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler, so the low limit never meets the default action.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another test.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(StyleFileTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    TempFolder::Write(file, kOldContent);
    const auto style = NewTzStyle();
    {
        // A style text has at least 132 bytes, so 64 let the write begin and then stop it. The
        // limit holds for the whole process, so the block ends it before anything else is written.
        FileSizeLimit limit(64);
        EXPECT_FALSE(SaveLoadStyle(*style, file, true));
    }
    EXPECT_EQ(TempFolder::Read(file), kOldContent);
    EXPECT_EQ(folder.EntryCount(), 1u) << "the temporary file is removed";
}

TEST(StyleFileTest, SavesThatCannotBeMadeFailCleanly) {
    TempFolder folder;
    const std::string plainFile = folder.File("plain");
    TempFolder::Write(plainFile, kOldContent);
    const std::string directory = folder.File("folder.tzs");
    fs::create_directory(directory);
    const auto style = NewTzStyle();

    EXPECT_FALSE(SaveLoadStyle(*style, plainFile + "/look.tzs", true)) << "a file as folder";
    EXPECT_FALSE(SaveLoadStyle(*style, directory, true)) << "a directory as target";
    EXPECT_FALSE(SaveLoadStyle(*style, folder.File("no/such/folder.tzs"), true));
    EXPECT_EQ(TempFolder::Read(plainFile), kOldContent);
    EXPECT_TRUE(fs::is_directory(directory));
    // Just the plain file and the directory: no temporary file stays, and the missing folders were
    // not made.
    EXPECT_EQ(folder.EntryCount(), 2u);
}

}  // namespace
