/*
 * Makes a uniquely named folder under the system's temporary path and deletes it on destruction,
 * with small helpers to write, read and identify files.
 */
#include "tests/system/scratch_folder_support.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace system_test {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "system-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable string, which then holds
    // the real path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // A test may have taken write permission off the folder, and its entries could not be removed
    // then. Errors are swallowed so that the destructor does not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::size_t ScratchFolder::EntryCount() const {
    const auto entries = std::filesystem::directory_iterator(path_);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

void WriteFile(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ino_t InodeOf(const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace system_test
