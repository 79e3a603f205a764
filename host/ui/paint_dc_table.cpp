/*
 * Keeps one table, shared by all callers, that maps integer handles to canvases, so that painting
 * code can pass a canvas around as a plain number. Entries that own their canvas come from
 * painting a control, and erasing one destroys the canvas; entries without ownership belong to a
 * ScopedDC and last as long as it does.
 */
#include "host/ui/paint_dc_table.h"

#include <unordered_map>
#include <vector>

#include "host/ui/paint.h"

namespace host {
namespace {

struct Entry {
    Canvas* Target = nullptr;
    std::unique_ptr<Canvas> Owned;
    Handle Painter = 0;
};

struct DCTable {
    std::unordered_map<std::uint32_t, Entry> Entries;
    std::uint32_t Next = 1;
};

DCTable& Table() {
    static DCTable table;
    return table;
}

}  // namespace

std::uint32_t AddDC(Canvas& canvas, std::unique_ptr<Canvas> owned, Handle painter) {
    // The counter passes over 0 and over numbers still in use, so even after it wraps round no
    // live entry loses its handle.
    DCTable& table = Table();
    while (table.Next == 0 || table.Entries.contains(table.Next)) ++table.Next;
    const std::uint32_t dc = table.Next++;
    table.Entries.emplace(dc, Entry{&canvas, std::move(owned), painter});
    return dc;
}

void RemoveDC(std::uint32_t dc) {
    Table().Entries.erase(dc);
}

bool IsPaintDC(std::uint32_t dc) {
    const auto& entries = Table().Entries;
    const auto found = entries.find(dc);
    return found != entries.end() && found->second.Owned != nullptr;
}

void ReleaseDCsOf(Handle painter) {
    std::erase_if(Table().Entries, [painter](const auto& entry) {
        // A ScopedDC entry owns nothing, so it is never released here.
        return entry.second.Owned != nullptr && entry.second.Painter == painter;
    });
}

bool AnyDCOn(const Bitmap& bitmap) {
    for (const auto& [dc, entry] : Table().Entries) {
        if (&entry.Target->Target() == &bitmap) return true;
    }
    return false;
}

Canvas* CanvasFromDC(std::uint32_t dc) {
    const auto& entries = Table().Entries;
    const auto found = entries.find(dc);
    return found == entries.end() ? nullptr : found->second.Target;
}

ScopedDC::ScopedDC(Canvas& canvas) : dc_(AddDC(canvas, nullptr, 0)) {}

ScopedDC::~ScopedDC() {
    RemoveDC(dc_);
}

}  // namespace host
