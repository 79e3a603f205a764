/*
 * Translates between the bridge's own enumerations and references and the numbers, names and
 * object paths of AT-SPI2. The tables are indexed directly by enumerator value, so their order has
 * to follow the enumerations. AtspiPathOf and AtspiRefOfPath are a pair: a change to the form of a
 * path has to be made in both.
 */
#include "host/access/atspi_protocol.h"

#include <charconv>

namespace host {
namespace {

struct RoleEntry {
    std::uint32_t Number;
    std::string_view Name;
};

// In AccessRole's order.
constexpr RoleEntry kRoles[] = {
    {67, "unknown"},      {23, "frame"},         {16, "dialog"},     {2, "alert"},
    {43, "push button"},  {62, "toggle button"}, {7, "check box"},   {44, "radio button"},
    {42, "progress bar"}, {39, "panel"},         {53, "split pane"}, {29, "label"},
    {79, "entry"},        {31, "list"},          {32, "list item"},  {48, "scroll bar"},
    {20, "filler"},
};
// This catches a missing or surplus entry, but not two entries in the wrong order; the same holds
// for the checks below.
static_assert(std::size(kRoles) == static_cast<std::size_t>(AccessRole::COUNT));

// In AccessState's order.
constexpr std::uint32_t kStates[] = {
    1,   // active
    41,  // checkable
    4,   // checked
    39,  // is-default
    7,   // editable
    8,   // enabled
    11,  // focusable
    12,  // focused
    14,  // horizontal
    16,  // modal
    20,  // pressed
    22,  // selectable
    23,  // selected
    24,  // sensitive
    25,  // showing
    26,  // single-line
    29,  // vertical
    30,  // visible
};
static_assert(std::size(kStates) == static_cast<std::size_t>(AccessState::COUNT));

// In AccessRelationType's order.
constexpr std::uint32_t kRelations[] = {1, 2, 5};  // label-for, labelled-by, member-of
static_assert(std::size(kRelations) == static_cast<std::size_t>(AccessRelationType::COUNT));

// In AccessInterface's order.
constexpr std::string_view kInterfaces[] = {
    "org.a11y.atspi.Accessible",   "org.a11y.atspi.Application", "org.a11y.atspi.Component",
    "org.a11y.atspi.Action",       "org.a11y.atspi.Value",       "org.a11y.atspi.Text",
    "org.a11y.atspi.EditableText", "org.a11y.atspi.Selection",
};
static_assert(std::size(kInterfaces) == static_cast<std::size_t>(AccessInterface::COUNT));

// Accepts plain decimal digits only. "07" and "0" fail on the leading zero, "12x" because the
// parse stops early, and 4294967296 because it overflows 32 bits.
std::optional<std::uint32_t> ParseNumber(std::string_view text) {
    std::uint32_t value = 0;
    if (text.empty() || text.front() == '0') return std::nullopt;  // one spelling per number
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The role indexes the table without a range check, so COUNT must not be passed.
std::uint32_t AtspiRoleNumber(AccessRole role) {
    return kRoles[static_cast<std::size_t>(role)].Number;
}

std::string_view AtspiRoleName(AccessRole role) {
    return kRoles[static_cast<std::size_t>(role)].Name;
}

std::array<std::uint32_t, 2> AtspiStateWords(const AccessStates& states) {
    std::array<std::uint32_t, 2> words{};
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The number picks the word and the bit within it. Checkable is 41, so it sets bit 9 of
        // the second word (41 / 32 = 1, 41 % 32 = 9); checked is 4 and sets bit 4 of the first.
        if (states.test(i)) words[kStates[i] / 32] |= 1u << (kStates[i] % 32);
    }
    return words;
}

std::uint32_t AtspiRelationNumber(AccessRelationType type) {
    return kRelations[static_cast<std::size_t>(type)];
}

std::string_view AtspiInterfaceName(AccessInterface which) {
    return kInterfaces[static_cast<std::size_t>(which)];
}

// The match is exact, case included; nullopt means the name is not one of the table's interfaces.
std::optional<AccessInterface> AtspiInterfaceOf(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kInterfaces); ++i) {
        if (kInterfaces[i] == name) return static_cast<AccessInterface>(i);
    }
    return std::nullopt;
}

std::string AtspiPathOf(AccessRef ref) {
    if (ref.IsApplication()) return std::string(kAtspiRootPath);
    std::string path = std::string(kAtspiPathPrefix) + std::to_string(ref.ControlHandle);
    // For handle 12 the path ends in "12_s" for the scroll bar, "12_3" for row 3 and plain "12"
    // for the control itself, whose row of -1 adds nothing.
    if (ref.Row == AccessRef::kScrollBar) {
        path += "_s";
    } else if (ref.Row >= 0) {
        path += '_';
        path += std::to_string(ref.Row);
    }
    return path;
}

// Checks only the form of the path, not whether the object exists. The root path has to be
// compared first: it begins with the prefix too, and "root" would then fail as a handle.
std::optional<AccessRef> AtspiRefOfPath(std::string_view path) {
    if (path == kAtspiRootPath) return AccessRef{};
    if (!path.starts_with(kAtspiPathPrefix)) return std::nullopt;
    const std::string_view rest = path.substr(kAtspiPathPrefix.size());
    const std::size_t split = rest.find('_');
    const std::optional<std::uint32_t> handle = ParseNumber(rest.substr(0, split));
    if (!handle) return std::nullopt;
    if (split == std::string_view::npos) return AccessRef{*handle, -1};
    const std::string_view rowText = rest.substr(split + 1);
    if (rowText == "s") return AccessRef{*handle, AccessRef::kScrollBar};
    // Row 0 is valid but ParseNumber refuses any leading zero, so it is let through here. An empty
    // row, as in "12_", still fails.
    std::optional<std::uint32_t> row =
        rowText == "0" ? std::optional<std::uint32_t>(0) : ParseNumber(rowText);
    // Rows are signed 32-bit numbers. Without this limit "12_4294967295" would turn into row -1
    // and name the list itself.
    if (!row || *row > 0x7FFFFFFF) return std::nullopt;
    return AccessRef{*handle, static_cast<std::int32_t>(*row)};
}

}  // namespace host
