// Saving through symbolic and hard links, keeping the owner, and saving a writable file in a
// folder the saver may not write.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "tests/pack/style/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The style text is 145 characters and this is over 200, so a file rewritten in place without
// being cut to length would show old text at its end.
const std::string kOldContent =
    "the old file, longer than the style that replaces it: " + std::string(200, 'o');

// The saves in this file all write a default style, so this is the text each successful one must
// leave.
std::string SavedText() {
    return StyleToText(*NewTzStyle());
}

// One arrangement of links, built in an empty folder of its own. Holder decides both whether the
// save must succeed and where the text is looked for.
struct LinkCase {
    const char* Name;
    // Makes the links in the folder; "look.tzs" is the name saved through.
    std::function<void(const TempFolder&)> Make;
    // The file that holds the text afterwards; empty when the save must fail.
    std::string Holder;
    // Entries in the folder and its subfolders afterwards: the links, the files, no temporary.
    std::size_t EntriesAfter;
};

// Counts folders and links as well as files and does not follow links into folders. The chain case
// gives 4: look.tzs, sub, sub/middle and the new sub/real.tzs.
std::size_t EntriesBelow(const fs::path& folder) {
    const auto entries = fs::recursive_directory_iterator(folder);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// Gives 0 when the file cannot be examined.
ino_t InodeOf(const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(StyleFileSaveTest, SavesThroughSymbolicLinksWriteTheFileTheyName) {
    const LinkCase cases[] = {
        {"to an existing file",
         [](const TempFolder& f) {
             TempFolder::Write(f.File("real.tzs"), kOldContent);
             fs::create_symlink("real.tzs", f.File("look.tzs"));
         },
         "real.tzs", 2},
        {"to a file not there yet",
         [](const TempFolder& f) { fs::create_symlink("new.tzs", f.File("look.tzs")); }, "new.tzs",
         2},
        {"through a chain, absolute and relative, into a subfolder",
         [](const TempFolder& f) {
             fs::create_directory(f.File("sub"));
             // A relative target counts from the folder of the link that holds it. Here real.tzs
             // means sub/real.tzs, not a file beside look.tzs, and it does not exist until the
             // save makes it.
             fs::create_symlink("real.tzs", f.File("sub/middle"));
             fs::create_symlink(f.File("sub/middle"), f.File("look.tzs"));
         },
         "sub/real.tzs", 4},
        {"to a missing folder",
         [](const TempFolder& f) { fs::create_symlink("none/new.tzs", f.File("look.tzs")); }, "",
         1},
        {"to itself",
         [](const TempFolder& f) { fs::create_symlink("look.tzs", f.File("look.tzs")); }, "", 1},
        {"in a loop of two",
         [](const TempFolder& f) {
             // Each link names the other, so there is no file to reach. The save must give up and
             // leave both links in place.
             fs::create_symlink("other", f.File("look.tzs"));
             fs::create_symlink("look.tzs", f.File("other"));
         },
         "", 2},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        c.Make(folder);
        // The links and their targets are noted before the save. A save that put a plain file in a
        // link's place, or pointed it elsewhere, is caught below even when the text is right.
        std::vector<std::pair<fs::path, fs::path>> links;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.is_symlink()) links.emplace_back(entry.path(), fs::read_symlink(entry));
        }
        const bool saved = SaveLoadStyle(*NewTzStyle(), folder.File("look.tzs"), true);
        EXPECT_EQ(saved, !c.Holder.empty());
        if (saved) {
            EXPECT_EQ(TempFolder::Read(folder.File(c.Holder)), SavedText());
        }
        for (const auto& [link, target] : links) {
            EXPECT_TRUE(fs::is_symlink(link)) << link;
            EXPECT_EQ(fs::read_symlink(link), target) << link;
        }
        // Subfolders are counted too, so a temporary file left beside the link's target is noticed
        // and not only one beside look.tzs.
        EXPECT_EQ(EntriesBelow(folder.Path()), c.EntriesAfter);
    }
}

TEST(StyleFileSaveTest, AHardLinkedFileIsReplacedUnderTheSavedNameOnly) {
    TempFolder folder;
    TempFolder::Write(folder.File("look.tzs"), kOldContent);
    // Both names now stand for one file. The save puts a new file under look.tzs, which leaves the
    // old one reachable as other.tzs.
    fs::create_hard_link(folder.File("look.tzs"), folder.File("other.tzs"));
    ASSERT_TRUE(SaveLoadStyle(*NewTzStyle(), folder.File("look.tzs"), true));
    EXPECT_EQ(TempFolder::Read(folder.File("look.tzs")), SavedText());
    EXPECT_EQ(TempFolder::Read(folder.File("other.tzs")), kOldContent);
}

// The numbers need not belong to existing accounts, since chown takes any id from root.
constexpr uid_t kOtherUser = 4242;
constexpr gid_t kOtherGroup = 4343;

TEST(StyleFileSaveTest, ASaveKeepsTheFilesOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    TempFolder::Write(file, kOldContent);
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    // The mode is set after the owner, because chown would take the set-group-ID bit away again.
    // The save faces the same order if it is to keep all three.
    ASSERT_EQ(::chmod(file.c_str(), 02640), 0);  // set-group-ID, which a change of owner clears
    ASSERT_TRUE(SaveLoadStyle(*NewTzStyle(), file, true));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kOtherUser);
    EXPECT_EQ(info.st_gid, kOtherGroup);
    // The mask drops the file type and keeps the set-ID bits beside the permissions, so a lost
    // set-group-ID bit fails the check.
    EXPECT_EQ(info.st_mode & 07777, 02640u);
    EXPECT_EQ(TempFolder::Read(file), SavedText());
}

// The user a child process becomes, so that permissions apply: root passes every check.
constexpr uid_t kUnprivileged = 65534;
// Must differ from 0 and 1, with which the child reports the result of the save.
constexpr int kExitCannotDrop = 77;

// Runs save in a child process without root's privileges; its result, or nothing when the child
// could not give them up.
std::optional<bool> SaveUnprivileged(const std::string& file) {
    // The privileges are given up in a child because the change cannot be undone, and the parent
    // still needs root for the clean-up and the later tests.
    const pid_t child = ::fork();
    if (child == 0) {
        // The order matters: once the user id is dropped the process may no longer change its
        // groups. A child that is not root to begin with skips all this and saves as it is.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivileged) != 0 ||
                                 ::setuid(kUnprivileged) != 0)) {
            ::_exit(kExitCannotDrop);
        }
        ::_exit(SaveLoadStyle(*NewTzStyle(), file, true) ? 0 : 1);
    }
    int status = 0;
    // A failed fork or wait and a child ended by a signal count as a failed save, not as a reason
    // to skip.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    if (WEXITSTATUS(status) == kExitCannotDrop) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// A folder the child may enter but not write, holding a file it may write (or not).
TEST(StyleFileSaveTest, AWritableFileInAReadOnlyFolderIsRewrittenInPlace) {
    for (const bool fileWritable : {true, false}) {
        SCOPED_TRACE(fileWritable ? "writable file" : "read-only file");
        TempFolder folder;
        const std::string file = folder.File("look.tzs");
        TempFolder::Write(file, kOldContent);
        // A second name for the same file tells rewriting from replacing: it shows the new text
        // only if the file itself was written.
        fs::create_hard_link(file, folder.File("other.tzs"));
        // Under root the file must belong to the user the child becomes, since mode 0644 lets only
        // the owner write. Otherwise the current user owns it already.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(file.c_str(), kUnprivileged, kUnprivileged), 0);
        }
        ASSERT_EQ(::chmod(file.c_str(), fileWritable ? 0644 : 0444), 0);
        // The folder can be entered and listed, but no entry can be added, so a save cannot put a
        // temporary file beside the old one and rename it.
        ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
        const ino_t inode = InodeOf(file);

        const std::optional<bool> saved = SaveUnprivileged(file);
        ::chmod(folder.Path().c_str(), 0700);
        // The skip comes after the folder's mode is restored, because its entries cannot be
        // removed while it is read-only.
        if (!saved) GTEST_SKIP() << "cannot run a process without privileges";

        // A writable file holds the new text under both names. A read-only one makes the save fail
        // and keeps the old text under both.
        const std::string expected = fileWritable ? SavedText() : kOldContent;
        EXPECT_EQ(*saved, fileWritable);
        EXPECT_EQ(TempFolder::Read(file), expected);
        EXPECT_EQ(TempFolder::Read(folder.File("other.tzs")), expected) << "the same file";
        // An unchanged inode shows that no other file was moved into its place.
        EXPECT_EQ(InodeOf(file), inode) << "the file stays where it was";
        EXPECT_EQ(folder.EntryCount(), 2u);
    }
}

}  // namespace
