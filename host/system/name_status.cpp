/*
 * Takes a snapshot of what a name leads to, so that two snapshots can be compared for equality.
 * ReadNameStatus gets the names of the link chain and reads the status of each through ReadEntry;
 * a chain with too many links gives one entry and the Loop flag. Nothing is kept between calls, so
 * the caller holds the earlier snapshot.
 */
#include "host/system/name_status.h"

#include <sys/stat.h>

#include "host/system/link_chain.h"

namespace host {

namespace {

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

NameStatus::Entry ReadEntry(const std::filesystem::path& name) {
    NameStatus::Entry entry;
    entry.Name = name.string();
    struct stat info {};
    // lstat describes a link itself, so a re-pointed link differs in its own entry. When it fails,
    // for whatever reason, the entry keeps its zeros.
    if (::lstat(name.c_str(), &info) != 0) return entry;
    entry.Exists = true;
    entry.Device = info.st_dev;
    entry.Inode = info.st_ino;
    entry.Size = info.st_size;
    entry.Modified = info.st_mtim;
    entry.Changed = info.st_ctim;
    return entry;
}

}  // namespace

bool NameStatus::Entry::operator==(const Entry& other) const {
    return Name == other.Name && Exists == other.Exists && Device == other.Device &&
           Inode == other.Inode && Size == other.Size && SameTime(Modified, other.Modified) &&
           SameTime(Changed, other.Changed);
}

NameStatus ReadNameStatus(const std::filesystem::path& fileName) {
    NameStatus status;
    const auto chain = LinkChain(fileName);
    if (!chain) {
        status.Loop = true;
        status.Chain.push_back(ReadEntry(fileName));
        return status;
    }
    for (const std::filesystem::path& name : *chain) status.Chain.push_back(ReadEntry(name));
    return status;
}

std::string LoopTrouble(const std::filesystem::path& fileName) {
    std::string trouble = "'";
    trouble += fileName.string();
    trouble += "' leads through more than " + std::to_string(kMaxLinkHops) + " symbolic links";
    return trouble;
}

}  // namespace host
