/*
 * Decides whether a wrapped line may end between two characters. ClassOf reduces each character to
 * a class, and both queries work on classes alone: BreaksBetween looks the pair up in a table,
 * while BreaksAfterSpaces allows the break unless one of a few exceptions applies. No state is
 * kept between calls.
 */
#include "host/gfx/line_breaks.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace host {
namespace {

// The values index both the rows and the columns of kBreakAfter, so this order and the table's
// must change together.
enum BreakClass : std::size_t { AL, NU, EX, QU, OP, CP, CL, IS, HY, SY, BA, PR, PO, kClassCount };

BreakClass ClassOf(char32_t c) {
    if (c >= U'0' && c <= U'9') return NU;
    switch (c) {
        case U'!':
        case U'?':
            return EX;
        case U'"':
        case U'\'':
            return QU;
        case U'(':
        case U'[':
        case U'{':
            return OP;
        case U')':
        case U']':
            return CP;
        case U'}':
            return CL;
        case U',':
        case U'.':
        case U':':
        case U';':
            return IS;
        case U'-':
            return HY;
        case U'/':
            return SY;
        case U'|':
        case U'\t':
            return BA;
        case U'$':
        case U'+':
        case U'\\':
            return PR;
        case U'%':
            return PO;
        default:
            return AL;
    }
}

// The table of line_breaks.h, one row per class of the character before the break.
constexpr std::array<std::string_view, kClassCount> kBreakAfter = {
    "-----------bb",  // AL
    "-------------",  // NU
    "bb--b------bb",  // EX
    "-------------",  // QU
    "-------------",  // OP
    "----b--------",  // CP
    "bb--b--------",  // CL
    "----b------bb",  // IS
    "b---b------bb",  // HY
    "b---b------bb",  // SY
    "bb--b------bb",  // BA
    "-----------bb",  // PR
    "-----------bb",  // PO
};
static_assert(kBreakAfter[0].size() == kClassCount);

}  // namespace

bool BreaksBetween(char32_t previous, char32_t next) {
    // For a then %, row AL has b in column PO, so the line may end; for 5 then %, row NU has none.
    return kBreakAfter[ClassOf(previous)][ClassOf(next)] == 'b';
}

bool BreaksAfterSpaces(std::optional<char32_t> beforeSpaces, char32_t next) {
    const BreakClass y = ClassOf(next);
    if (y == EX || y == CP || y == CL || y == IS || y == SY) return false;
    // Tested after the class of next, so a comma is refused even when the spaces begin the line.
    if (!beforeSpaces) return true;
    const BreakClass x = ClassOf(*beforeSpaces);
    return x != OP && !(x == QU && y == OP);
}

}  // namespace host
