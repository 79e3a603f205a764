#pragma once
// What a name stands for, as far as status calls see it: each name of its link chain and the
// file at its end, with identity, size and times. The polling engine of name_follow.h compares
// two of these; so does the inotify engine for what it cannot watch.

#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

struct NameStatus {
    struct Entry {
        std::string Name;
        bool Exists = false;
        dev_t Device = 0;
        ino_t Inode = 0;
        off_t Size = 0;
        timespec Modified{};
        timespec Changed{};
        bool operator==(const Entry& other) const;
    };
    std::vector<Entry> Chain;  // the names from the one asked for to the last
    bool Loop = false;         // the chain passes kMaxLinkHops links
    bool operator==(const NameStatus& other) const = default;
    bool TargetExists() const { return !Loop && !Chain.empty() && Chain.back().Exists; }
};

NameStatus ReadNameStatus(const std::filesystem::path& fileName);

// "'name' leads through more than 40 symbolic links", for a chain that loops.
std::string LoopTrouble(const std::filesystem::path& fileName);

}  // namespace host
