/*
 * Grows the chain by testing its newest name and appending that link's target, until a name is no
 * link.
 */
#include "host/system/link_chain.h"

#include <system_error>

namespace host {

namespace fs = std::filesystem;

std::optional<std::vector<fs::path>> LinkChain(const fs::path& fileName) {
    std::vector<fs::path> chain{fileName};
    for (;;) {
        const fs::path& name = chain.back();
        std::error_code error;
        // A missing name is no link either, so it ends the chain.
        if (!fs::is_symlink(fs::symlink_status(name, error))) return chain;
        // With 41 names, 40 links have been followed; this one would be the 41st.
        if (static_cast<int>(chain.size()) > kMaxLinkHops) return std::nullopt;
        const fs::path target = fs::read_symlink(name, error);
        if (error) return std::nullopt;
        chain.push_back(target.is_absolute() ? target : name.parent_path() / target);
    }
}

std::optional<fs::path> ResolveLinks(const fs::path& fileName) {
    std::optional<std::vector<fs::path>> chain = LinkChain(fileName);
    if (!chain) return std::nullopt;
    return chain->back();
}

}  // namespace host
