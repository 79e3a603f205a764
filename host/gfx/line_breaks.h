#pragma once
// Where a wrapped line of DrawText may end: the break opportunities between two characters.
//
// Characters fall in the Unicode line-breaking classes their ASCII members have (below); every
// other character counts as a letter (AL). A line never ends before a space: the spaces in front
// of a break stay on the line that ends there.
//
//   SP space   BA | TAB   HY -   EX ! ?   QU " '   OP ( [ {   CP ) ]   CL }   IS , . : ;
//   SY /       PR $ + \   PO %   NU 0..9  AL everything else
//
// Straight after a non-space character X, a line may end before Y where this table has b:
//
//   X\Y  AL NU EX QU OP CP CL IS HY SY BA PR PO
//     AL  -  -  -  -  -  -  -  -  -  -  -  b  b
//     NU  -  -  -  -  -  -  -  -  -  -  -  -  -
//     EX  b  b  -  -  b  -  -  -  -  -  -  b  b
//     QU  -  -  -  -  -  -  -  -  -  -  -  -  -
//     OP  -  -  -  -  -  -  -  -  -  -  -  -  -
//     CP  -  -  -  -  b  -  -  -  -  -  -  -  -
//     CL  b  b  -  -  b  -  -  -  -  -  -  -  -
//     IS  -  -  -  -  b  -  -  -  -  -  -  b  b
//     HY  b  -  -  -  b  -  -  -  -  -  -  b  b
//     SY  b  -  -  -  b  -  -  -  -  -  -  b  b
//     BA  b  b  -  -  b  -  -  -  -  -  -  b  b
//     PR  -  -  -  -  -  -  -  -  -  -  -  b  b
//     PO  -  -  -  -  -  -  -  -  -  -  -  b  b
//
// After one or more spaces a line may end before Y unless Y is EX, CP, CL, IS or SY, the last
// non-space character X before the spaces is OP, or X is QU and Y is OP. Only the current line
// counts: spaces that begin a line have no X. With letters, digits and spaces alone this is a
// break before every word that follows a space, and nowhere else.

#include <optional>

namespace host {

constexpr char32_t kSpace = U' ';

// A break between previous (not a space) and next (not a space).
bool BreaksBetween(char32_t previous, char32_t next);

// A break after a run of spaces, before next (not a space); beforeSpaces is the last non-space
// character of the line in front of the run, if there is one.
bool BreaksAfterSpaces(std::optional<char32_t> beforeSpaces, char32_t next);

}  // namespace host
