#pragma once
// The bidirectional algorithm (UAX #9, by ICU) over one paragraph: the embedding level of each
// character, and a line's runs in visual order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/gfx/utf16_text.h"

struct UBiDi;

namespace host {

enum class ParagraphDirection { FirstStrong, LeftToRight, RightToLeft };

// A run of one level: text[Start:End) of the paragraph, drawn right to left when RightToLeft.
struct VisualRun {
    std::size_t Start = 0;
    std::size_t End = 0;
    bool RightToLeft = false;
};

class BidiParagraph {
  public:
    BidiParagraph();  // of no text
    // text holds no paragraph separator. With FirstStrong the paragraph runs right to left when
    // its first strong character is right-to-left, and left to right otherwise (also when it has
    // none). Text ICU refuses (beyond its length limit) is laid out left to right.
    explicit BidiParagraph(std::u32string_view text,
                           ParagraphDirection direction = ParagraphDirection::FirstStrong);
    ~BidiParagraph();
    BidiParagraph(BidiParagraph&&) noexcept;
    BidiParagraph& operator=(BidiParagraph&&) noexcept;

    // Becomes the paragraph of text, as the constructor makes it, keeping ICU's paragraph object
    // and the storage of the text.
    void Assign(std::u32string_view text,
                ParagraphDirection direction = ParagraphDirection::FirstStrong);

    bool RightToLeft() const;
    std::uint8_t Level(std::size_t i) const;
    // The runs of the line text[start:end), left to right on the screen, after the line rules
    // (trailing white space back to the paragraph level).
    std::vector<VisualRun> LineRuns(std::size_t start, std::size_t end) const;
    // The same into runs, whose storage is reused.
    void LineRuns(std::size_t start, std::size_t end, std::vector<VisualRun>& runs) const;

  private:
    // The UTF-16 text and ICU's paragraph object, which points into it: made at the first text
    // that needs the algorithm and kept for the next, in one place however the paragraph moves.
    struct State;
    std::unique_ptr<State> state_;
    // False when every level is 0 (all of the text left to right, a case that needs no run of
    // the algorithm), or when ICU refused the text.
    bool ran_ = false;
};

}  // namespace host
