#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

namespace system_test {

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }
    // Names in the folder, counted (a save must leave no temporary behind).
    std::size_t EntryCount() const;

  private:
    std::filesystem::path path_;
};

void WriteFile(const std::string& file, const std::string& text);
std::string ReadFile(const std::string& file);
ino_t InodeOf(const std::string& file);

}  // namespace system_test
