#pragma once
// The table of embedded resource files, generated at build time from resources/.

#include <cstddef>
#include <span>

namespace host {

struct EmbeddedResource {
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};

std::span<const EmbeddedResource> EmbeddedResources();

}  // namespace host
