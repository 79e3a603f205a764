/*
 * Supplies FreeType with its own malloc-based callbacks that keep a running total of live bytes.
 * The first request for the library builds a static holder, which hands FreeType the callbacks;
 * from then on FreeType's allocations, resizes and frees adjust the one shared counter.
 */
#include "host/gfx/freetype_library.h"

#include FT_MODULE_H

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

// Each block starts with its size, in a header as wide as the strictest alignment, so that
// freeing (which FreeType does without a size) can count it off.
constexpr std::size_t kHeaderBytes = alignof(std::max_align_t);

// Counts requested bytes without headers, and is unsynchronised, so FreeType calls must not run
// concurrently.
constinit std::size_t bytesInUse = 0;

void* Allocate(FT_Memory, long size) {
    const auto bytes = static_cast<std::size_t>(size);
    auto* block = static_cast<unsigned char*>(std::malloc(kHeaderBytes + bytes));
    if (!block) return nullptr;
    std::memcpy(block, &bytes, sizeof bytes);
    bytesInUse += bytes;
    return block + kHeaderBytes;
}

void Free(FT_Memory, void* user) {
    if (!user) return;
    unsigned char* block = static_cast<unsigned char*>(user) - kHeaderBytes;
    std::size_t bytes = 0;
    std::memcpy(&bytes, block, sizeof bytes);
    bytesInUse -= bytes;
    std::free(block);
}

// The new block is made before the old one goes, so a failure leaves the old block valid. Growing
// 100 bytes to 150 adds 150, then subtracts 100.
void* Reallocate(FT_Memory memory, long, long newSize, void* user) {
    void* moved = Allocate(memory, newSize);
    if (!moved || !user) return moved;
    std::size_t oldBytes = 0;
    std::memcpy(&oldBytes, static_cast<unsigned char*>(user) - kHeaderBytes, sizeof oldBytes);
    std::memcpy(moved, user, std::min(oldBytes, static_cast<std::size_t>(newSize)));
    Free(memory, user);
    return moved;
}

class CountedLibrary {
  public:
    CountedLibrary() {
        if (FT_New_Library(&memory_, &library_) != 0) {
            library_ = nullptr;
            return;
        }
        // FT_New_Library registers no modules, so without this no font format could be opened.
        FT_Add_Default_Modules(library_);
        FT_Set_Default_Properties(library_);
    }
    ~CountedLibrary() {
        if (library_) FT_Done_Library(library_);
    }
    // The library keeps a pointer to memory_, so the holder must stay in place.
    CountedLibrary(const CountedLibrary&) = delete;
    CountedLibrary& operator=(const CountedLibrary&) = delete;
    FT_Library Get() const { return library_; }

  private:
    FT_MemoryRec_ memory_{nullptr, Allocate, Free, Reallocate};
    FT_Library library_ = nullptr;
};

}  // namespace

FT_Library TheFreeTypeLibrary() {
    static CountedLibrary library;
    return library.Get();
}

std::size_t FreeTypeBytesInUse() {
    return bytesInUse;
}

}  // namespace host
