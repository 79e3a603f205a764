/*
 * Runs ICU's bidirectional algorithm on a paragraph and answers in code point indices, converting
 * to and from the UTF-16 units ICU counts in. Assign comes first: it either skips ICU or hands it
 * the stored text, and records the outcome in ran_. The queries check ran_ before they touch
 * state_, and without a result they report plain left-to-right text.
 */
#include "host/gfx/text_bidi.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <memory>
#include <utility>

namespace host {
namespace {

struct LineDeleter {
    void operator()(UBiDi* line) const { ubidi_close(line); }
};

// One line object serves every LineRuns call: it is set from its paragraph anew each time.
UBiDi* LineObject() {
    // One per thread. Its content lasts only until the next LineRuns on that thread, so LineRuns
    // copies the runs out before it returns.
    thread_local const std::unique_ptr<UBiDi, LineDeleter> line(ubidi_open());
    return line.get();
}

UBiDiLevel ParagraphLevel(ParagraphDirection direction) {
    switch (direction) {
        case ParagraphDirection::LeftToRight:
            return 0;
        case ParagraphDirection::RightToLeft:
            return 1;
        case ParagraphDirection::FirstStrong:
            break;
    }
    // ICU takes the level from the first strong character, or 0 if there is none.
    return UBIDI_DEFAULT_LTR;
}

// Text whose every level is 0 in a left-to-right paragraph: no right-to-left letters or
// Arabic digits and no explicit embeddings, overrides or isolates. Most text is such, and needs
// no run of the algorithm.
bool AllLeftToRight(std::u32string_view text) {
    for (const char32_t c : text) {
        // No character below the Hebrew block has any of the classes listed here, so the property
        // lookup is skipped.
        if (c < 0x0590) continue;
        switch (u_charDirection(static_cast<UChar32>(c))) {
            case U_RIGHT_TO_LEFT:
            case U_RIGHT_TO_LEFT_ARABIC:
            case U_ARABIC_NUMBER:
            case U_LEFT_TO_RIGHT_EMBEDDING:
            case U_LEFT_TO_RIGHT_OVERRIDE:
            case U_RIGHT_TO_LEFT_EMBEDDING:
            case U_RIGHT_TO_LEFT_OVERRIDE:
            case U_POP_DIRECTIONAL_FORMAT:
            case U_LEFT_TO_RIGHT_ISOLATE:
            case U_RIGHT_TO_LEFT_ISOLATE:
            case U_FIRST_STRONG_ISOLATE:
            case U_POP_DIRECTIONAL_ISOLATE:
                return false;
            // European digits may pass: with no right-to-left letter before them they resolve like
            // left-to-right letters, at level 0.
            default:
                break;
        }
    }
    return true;
}

}  // namespace

struct BidiParagraph::State {
    State() : Paragraph(ubidi_open()) {}
    // The body runs before Text is destroyed, so ICU's object never outlives the storage it points
    // into.
    ~State() { ubidi_close(Paragraph); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Utf16Text Text;
    UBiDi* Paragraph;
};

BidiParagraph::BidiParagraph(std::u32string_view text, ParagraphDirection direction) {
    Assign(text, direction);
}

// Defaulted here, where State is complete, as unique_ptr needs the full type to delete it.
BidiParagraph::BidiParagraph() = default;
BidiParagraph::~BidiParagraph() = default;
BidiParagraph::BidiParagraph(BidiParagraph&&) noexcept = default;
BidiParagraph& BidiParagraph::operator=(BidiParagraph&&) noexcept = default;

void BidiParagraph::Assign(std::u32string_view text, ParagraphDirection direction) {
    // Cleared first, so that an early return cannot leave the previous paragraph's result in use.
    ran_ = false;
    // A right-to-left paragraph has base level 1, which puts even Latin letters at level 2, so it
    // always needs ICU.
    if (direction != ParagraphDirection::RightToLeft && AllLeftToRight(text)) return;
    if (!state_) state_ = std::make_unique<State>();
    if (!state_->Paragraph) return;
    state_->Text.Assign(text);
    UErrorCode status = U_ZERO_ERROR;
    ubidi_setPara(state_->Paragraph, reinterpret_cast<const UChar*>(state_->Text.Data()),
                  state_->Text.Length(), ParagraphLevel(direction), nullptr, &status);
    ran_ = U_SUCCESS(status);
}

bool BidiParagraph::RightToLeft() const {
    return ran_ && (ubidi_getParaLevel(state_->Paragraph) & 1) != 0;
}

std::uint8_t BidiParagraph::Level(std::size_t i) const {
    return ran_ ? ubidi_getLevelAt(state_->Paragraph, state_->Text.UnitOf(i)) : 0;
}

std::vector<VisualRun> BidiParagraph::LineRuns(std::size_t start, std::size_t end) const {
    std::vector<VisualRun> runs;
    LineRuns(start, end, runs);
    return runs;
}

void BidiParagraph::LineRuns(std::size_t start, std::size_t end,
                             std::vector<VisualRun>& runs) const {
    runs.clear();
    if (start >= end) return;
    UBiDi* line = ran_ ? LineObject() : nullptr;
    const Utf16Text* text = ran_ ? &state_->Text : nullptr;
    const std::int32_t first = text ? text->UnitOf(start) : 0;
    UErrorCode status = U_ZERO_ERROR;
    if (line) ubidi_setLine(state_->Paragraph, first, text->UnitOf(end), line, &status);
    const std::int32_t count = line && U_SUCCESS(status) ? ubidi_countRuns(line, &status) : 0;
    // Without a usable ICU line the whole range becomes one left-to-right run, so no text is lost.
    if (!line || U_FAILURE(status) || count <= 0) {
        runs.push_back(VisualRun{start, end, false});
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t logicalStart = 0, length = 0;
        const UBiDiDirection d = ubidi_getVisualRun(line, i, &logicalStart, &length);
        // ICU counts from the line's start, so first is added back: in a line from unit 3, a run
        // at 0 of length 2 covers units 3 to 5, end exclusive.
        runs.push_back(VisualRun{text->CodePointAt(first + logicalStart),
                                 text->CodePointAt(first + logicalStart + length), d == UBIDI_RTL});
    }
}

}  // namespace host
