// Replacing a file at the edges: a rewrite in place that cannot finish keeps the old bytes, a
// sticky folder, names near the length limit, the longest link chain the kernel follows, and
// extended attributes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "host/system/file_replace.h"
#include "tests/pack/style/temp_folder.h"
#include "tests/system/unprivileged_support.h"

namespace {

namespace fs = std::filesystem;
using system_test::RunUnprivileged;

// The tests compare this before and after a save: the same number means the file itself was
// rewritten, while a rename over it would bring another inode. 0 when stat fails.
ino_t InodeOf(const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

// A file only the unprivileged child may write, in a folder it may not: the in-place path.
void MakeInPlaceOnly(const fs::path& folder, const std::string& file) {
    ASSERT_EQ(::chown(file.c_str(), system_test::kUnprivileged, system_test::kUnprivileged), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    // With no write permission on the folder, the child can neither create a temporary beside the
    // file nor rename one over it.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
}

// The save under a file-size limit; a write past it fails instead of raising SIGXFSZ.
std::function<bool()> SaveWithSizeLimit(const std::string& file, const std::string& text,
                                        rlim_t limit) {
    // Captured by copy, because the caller passes a temporary string that is gone once its
    // statement ends. The signal and the limit are set inside the function, so they change the
    // child that runs it and not the test process.
    return [=] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{limit, limit};
        return ::setrlimit(RLIMIT_FSIZE, &cap) == 0 && host::ReplaceFile(file, text);
    };
}

TEST(FileReplaceTest, AnInPlaceRewriteThatCannotFinishKeepsTheOldContent) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a folder the saver may not write";
    struct Case {
        const char* What;
        std::size_t OldSize, NewSize;
    };
    // The limit is 100 bytes. Growing 60 to 300 cannot fit and can be refused up front. In the
    // second case 200 and 150 are both past it: a write can replace the first 100 bytes before it
    // fails, and only those can be written back, since no write may start at or beyond the limit.
    const Case cases[] = {
        {"growing past the limit: refused before any old byte is touched", 60, 300},
        {"a file already past the limit: the write stops part-way and the old bytes return", 200,
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder folder;
        const std::string file = folder.File("look.tzs");
        const std::string old(c.OldSize, 'o');
        TempFolder::Write(file, old);
        MakeInPlaceOnly(folder.Path(), file);
        const ino_t inode = InodeOf(file);
        const auto saved =
            RunUnprivileged(SaveWithSizeLimit(file, std::string(c.NewSize, 'n'), 100));
        if (!saved) GTEST_SKIP() << "cannot run a process without privileges";
        EXPECT_FALSE(*saved);
        EXPECT_EQ(TempFolder::Read(file), old);
        EXPECT_EQ(InodeOf(file), inode);
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
}

// A small file system of its own, full to the last block, holding the old file.
class FullFileSystem {
  public:
    // The old file is written first, while there is room; the filler of 1 MiB then runs into the
    // 64 KiB limit and takes what is left. A failed mount leaves mounted_ false and writes
    // nothing.
    FullFileSystem() {
        if (::mount("tmpfs", folder_.Path().c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            return;
        }
        mounted_ = true;
        TempFolder::Write(File(), "the old content");
        TempFolder::Write(folder_.File("filler"),
                          std::string(1 << 20, 'f'));  // stops where space ends
    }
    // This body runs before folder_ is destroyed, so the mount is off the folder by then.
    // MNT_DETACH lets the unmount succeed even while something still has the file system in use.
    ~FullFileSystem() {
        if (mounted_) ::umount2(folder_.Path().c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    std::string File() const { return folder_.File("look.tzs"); }
    const fs::path& Path() const { return folder_.Path(); }

  private:
    TempFolder folder_;
    bool mounted_ = false;
};

TEST(FileReplaceTest, ASaveOnAFullFileSystemFailsWithTheOldFileWhole) {
    FullFileSystem full;
    if (!full.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // As large as the whole file system, so it could not fit beside the old content even without
    // the filler.
    const std::string big(64 * 1024, 'n');
    EXPECT_FALSE(host::ReplaceFile(full.File(), big)) << "through a temporary";
    EXPECT_EQ(TempFolder::Read(full.File()), "the old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(full.Path()), fs::directory_iterator()), 2)
        << "the old file and the filler, no temporary";

    // The same save again, now by the other path. Root ignores permission bits, so closing the
    // folder has an effect only in the unprivileged child.
    MakeInPlaceOnly(full.Path(), full.File());
    const auto saved = RunUnprivileged([&] { return host::ReplaceFile(full.File(), big); });
    if (!saved) GTEST_SKIP() << "cannot run a process without privileges";
    EXPECT_FALSE(*saved) << "in place";
    EXPECT_EQ(TempFolder::Read(full.File()), "the old content");
}

// Mode 01777 lets anyone create files in the folder, but only the file's owner, the folder's owner
// or root may rename over one. The file belongs to user 4242, the folder to root and the child is
// neither, so a replacement by rename is refused while mode 0666 still allows writing the file.
TEST(FileReplaceTest, AnotherUsersWritableFileInAStickyFolderIsRewrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    TempFolder::Write(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 4242, 4242), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.Path().c_str(), 01777), 0);
    const ino_t inode = InodeOf(file);
    const auto saved = RunUnprivileged([&] { return host::ReplaceFile(file, "new text"); });
    if (!saved) GTEST_SKIP() << "cannot run a process without privileges";
    EXPECT_TRUE(*saved);
    EXPECT_EQ(TempFolder::Read(file), "new text");
    EXPECT_EQ(InodeOf(file), inode);
    EXPECT_EQ(folder.EntryCount(), 1u) << "no temporary left";
}

TEST(FileReplaceTest, NamesUpToTheLongestAreSaved) {
    // The extension's four characters count towards the length: 255 is 251 times 'x' plus ".tzs".
    // That is the longest name Linux allows, so a temporary named by adding a suffix to it could
    // not be created.
    for (const std::size_t length : {200u, 244u, 245u, 255u}) {
        SCOPED_TRACE(length);
        TempFolder folder;
        const std::string file = folder.File(std::string(length - 4, 'x') + ".tzs");
        TempFolder::Write(file, "old");
        EXPECT_TRUE(host::ReplaceFile(file, "new"));
        EXPECT_EQ(TempFolder::Read(file), "new");
        EXPECT_EQ(folder.EntryCount(), 1u);
    }
}

TEST(FileReplaceTest, AChainOfAsManyLinksAsTheKernelFollowsIsSavedThrough) {
    // For 40, link0 to link39 are symbolic links and link40 is the regular file, so opening link0
    // follows exactly 40 links. One more and the kernel gives up with ELOOP.
    for (const int links : {40, 41}) {
        SCOPED_TRACE(links);
        TempFolder folder;
        for (int i = 0; i < links; ++i) {
            fs::create_symlink("link" + std::to_string(i + 1),
                               folder.File("link" + std::to_string(i)));
        }
        const std::string last = folder.File("link" + std::to_string(links));
        TempFolder::Write(last, "old");
        // access follows links as an open does, so the save is held to the kernel's own verdict;
        // the last check pins that verdict to 40 links.
        const bool kernelOpens = ::access(folder.File("link0").c_str(), R_OK) == 0;
        EXPECT_EQ(host::ReplaceFile(folder.File("link0"), "new"), kernelOpens);
        EXPECT_EQ(TempFolder::Read(last), kernelOpens ? "new" : "old");
        EXPECT_EQ(kernelOpens, links == 40);
    }
}

TEST(FileReplaceTest, UserAttributesStayWithTheFile) {
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    TempFolder::Write(file, "old");
    const std::string value = "origin=tests";
    if (::setxattr(file.c_str(), "user.note", value.data(), value.size(), 0) != 0) {
        GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
    }
    ASSERT_TRUE(host::ReplaceFile(file, "new"));
    // Room to spare for the 12-byte value. getxattr returns the length and adds no terminator, so
    // the string is cut to that length, after the check that keeps a -1 from becoming a huge size.
    std::string read(64, '\0');
    const ssize_t size = ::getxattr(file.c_str(), "user.note", read.data(), read.size());
    ASSERT_GE(size, 0) << std::strerror(errno);
    read.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(read, value);
    EXPECT_EQ(TempFolder::Read(file), "new");
}

}  // namespace
