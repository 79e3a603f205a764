/*
 * Finds the running program through the Linux link /proc/self/exe and cuts its path back to the
 * folder.
 */
#include "demo/program_folder.h"

#include <filesystem>
#include <system_error>

namespace demo {

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.has_parent_path()) return {};
    std::string folder = program.parent_path().string();
    // Only the root folder already ends in "/".
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace demo
