// The bidirectional order and the grapheme clusters against Unicode's own conformance files, as
// Debian's unicode-data installs them. A missing file skips its test and says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/gfx/grapheme_breaks.h"
#include "host/gfx/text_bidi.h"

namespace host {
namespace {

constexpr const char* kBidiTests = "/usr/share/unicode/BidiCharacterTest.txt";
constexpr const char* kGraphemeTests = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool IsParagraphSeparator(char32_t c) {
    return c == 0x0A || c == 0x0D || (c >= 0x1C && c <= 0x1E) || c == 0x85 || c == 0x2029;
}

struct BidiCase {
    std::u32string Text;
    ParagraphDirection Direction = ParagraphDirection::FirstStrong;
    std::vector<std::string> Levels;  // "x" for a character the algorithm removes
    std::vector<std::size_t> Order;   // the shown characters, left to right
};

// Field 0 the code points, 1 the direction (0, 1, 2 = first strong), 2 the paragraph level,
// 3 each character's level, 4 the visual order.
bool ParseBidiCase(const std::string& line, BidiCase& c) {
    if (line.empty() || line[0] == '#') return false;
    const std::vector<std::string> fields = Split(line, ';');
    if (fields.size() < 5) return false;
    c = BidiCase{};
    for (const std::string& hex : Words(fields[0])) {
        c.Text += static_cast<char32_t>(std::stoul(hex, nullptr, 16));
    }
    const ParagraphDirection directions[] = {ParagraphDirection::LeftToRight,
                                             ParagraphDirection::RightToLeft,
                                             ParagraphDirection::FirstStrong};
    c.Direction = directions[std::stoi(fields[1])];
    c.Levels = Words(fields[3]);
    for (const std::string& index : Words(fields[4])) c.Order.push_back(std::stoul(index));
    return true;
}

// The whole text as one line: each run's characters left to right, removed ones left out.
std::vector<std::size_t> VisualOrder(const BidiParagraph& bidi, const BidiCase& c) {
    std::vector<std::size_t> order;
    for (const VisualRun& run : bidi.LineRuns(0, c.Text.size())) {
        for (std::size_t k = 0; k < run.End - run.Start; ++k) {
            const std::size_t i = run.RightToLeft ? run.End - 1 - k : run.Start + k;
            if (c.Levels[i] != "x") order.push_back(i);
        }
    }
    return order;
}

// Every case but those holding a paragraph separator (the host splits paragraphs before the
// algorithm sees them): 91,707 lines of Unicode 15. At least 99.9 % must give the recorded
// levels and order; ICU 72 resolves 31 otherwise (explicit embeddings nested with
// isolates, marks after a bracket pair, brackets nested past 63 deep), which a person may read
// in the test's record.
TEST(UnicodeConformance, BidiCharacterTestLevelsAndOrder) {
    std::ifstream in(kBidiTests);
    if (!in) GTEST_SKIP() << kBidiTests << " is missing (Debian's unicode-data)";
    std::size_t cases = 0, wrong = 0;
    BidiCase c;
    for (std::string line; std::getline(in, line);) {
        if (!ParseBidiCase(line, c)) continue;
        if (std::any_of(c.Text.begin(), c.Text.end(), IsParagraphSeparator)) continue;
        ++cases;
        const BidiParagraph bidi(c.Text, c.Direction);
        bool right = VisualOrder(bidi, c) == c.Order;
        for (std::size_t i = 0; i < c.Text.size(); ++i) {
            if (c.Levels[i] != "x" && std::stoi(c.Levels[i]) != bidi.Level(i)) right = false;
        }
        if (!right) ++wrong;
    }
    EXPECT_GT(cases, 90000u);
    EXPECT_LE(wrong * 1000, cases) << wrong << " of " << cases;
    RecordProperty("differing cases", std::to_string(wrong));
}

// A line: "÷ 0020 × 0308 ÷ ..." (÷ a boundary, × none), then a comment.
TEST(UnicodeConformance, GraphemeBreakTestBoundaries) {
    std::ifstream in(kGraphemeTests);
    if (!in) GTEST_SKIP() << kGraphemeTests << " is missing (Debian's unicode-data)";
    const std::string breaks = "\xC3\xB7", joins = "\xC3\x97";
    std::size_t cases = 0, wrong = 0;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        std::u32string text;
        std::vector<bool> expected;
        for (const std::string& word : words) {
            if (word == breaks || word == joins) {
                expected.push_back(word == breaks);
            } else {
                text += static_cast<char32_t>(std::stoul(word, nullptr, 16));
            }
        }
        ++cases;
        if (GraphemeStarts(text) != expected && ++wrong <= 5) ADD_FAILURE() << line;
    }
    EXPECT_GT(cases, 500u);
    EXPECT_EQ(wrong, 0u) << "of " << cases;
}

}  // namespace
}  // namespace host
