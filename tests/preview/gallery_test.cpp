// The gallery tool, run as a process: a picture of every look, or one line that says why not.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "tests/pack/style/temp_folder.h"

namespace {

// Runs the gallery program on a target folder and checks its exit code, its stderr and the
// pictures it leaves; stdout is discarded. Gallery keeps the stderr file in the scratch folder,
// and the quotes around the target let its path contain spaces.
struct ToolRun {
    int ExitCode;
    std::string Err;
};

ToolRun Gallery(const TempFolder& scratch, const std::string& folder) {
    const std::string err = scratch.File("stderr");
    const std::string command = std::string(GALLERY_PATH) + " '" + folder + "' >/dev/null 2>" + err;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TempFolder::Read(err)};
}

TEST(GalleryTest, WritesAPictureOfEveryLook) {
    TempFolder scratch;
    // Neither level of this path is made here, so the tool has to create both.
    const std::string out = scratch.File("pictures/new");
    const ToolRun run = Gallery(scratch, out);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(std::filesystem::exists(out + "/button_normal.png"));
    // A default-constructed directory_iterator is the end, so this counts the entries, at least
    // 61.
    EXPECT_GT(std::distance(std::filesystem::directory_iterator(out),
                            std::filesystem::directory_iterator()),
              60);
}

TEST(GalleryTest, AFolderThatTakesNoPictureIsOneErrorLine) {
    TempFolder scratch;
    TempFolder::Write(scratch.File("a file"), "");
    // A plain file cannot have a folder below it.
    for (const std::string& folder : {std::string("/proc/self"), scratch.File("a file/below")}) {
        SCOPED_TRACE(folder);
        const ToolRun run = Gallery(scratch, folder);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    }
}

}  // namespace
