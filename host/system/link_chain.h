#pragma once
// The names a file name leads through: the name itself, then each symbolic link's target in
// turn, as the kernel follows them (at most kMaxLinkHops links, its limit before ELOOP). Only
// links at the end of the name are followed here; a link among the folders is left to the
// kernel. A relative target counts from the folder of the link that holds it.

#include <filesystem>
#include <optional>
#include <vector>

namespace host {

// As many links as the kernel follows before it reports a loop.
constexpr int kMaxLinkHops = 40;

// Every name from fileName to the last one, which is not a symbolic link (it may not exist);
// nothing for a chain longer than kMaxLinkHops links (a loop) or a link that cannot be read.
std::optional<std::vector<std::filesystem::path>> LinkChain(const std::filesystem::path& fileName);

// The last name of LinkChain: the file a save writes or a read opens.
std::optional<std::filesystem::path> ResolveLinks(const std::filesystem::path& fileName);

}  // namespace host
