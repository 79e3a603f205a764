#include "host/gfx/text_bidi.h"

#include <unicode/ubidi.h>

namespace host {
namespace {

struct LineDeleter {
    void operator()(UBiDi* line) const { ubidi_close(line); }
};

UBiDiLevel ParagraphLevel(ParagraphDirection direction) {
    switch (direction) {
        case ParagraphDirection::LeftToRight:
            return 0;
        case ParagraphDirection::RightToLeft:
            return 1;
        case ParagraphDirection::FirstStrong:
            break;
    }
    return UBIDI_DEFAULT_LTR;
}

}  // namespace

BidiParagraph::BidiParagraph(std::u32string_view text, ParagraphDirection direction)
    : text_(text) {
    UErrorCode status = U_ZERO_ERROR;
    paragraph_ = ubidi_openSized(text_.Length(), 0, &status);
    if (U_SUCCESS(status)) {
        ubidi_setPara(paragraph_, reinterpret_cast<const UChar*>(text_.Data()), text_.Length(),
                      ParagraphLevel(direction), nullptr, &status);
    }
    if (U_FAILURE(status)) {
        ubidi_close(paragraph_);
        paragraph_ = nullptr;
    }
}

BidiParagraph::~BidiParagraph() {
    ubidi_close(paragraph_);
}

bool BidiParagraph::RightToLeft() const {
    return paragraph_ && (ubidi_getParaLevel(paragraph_) & 1) != 0;
}

std::uint8_t BidiParagraph::Level(std::size_t i) const {
    return paragraph_ ? ubidi_getLevelAt(paragraph_, text_.UnitOf(i)) : 0;
}

std::vector<VisualRun> BidiParagraph::LineRuns(std::size_t start, std::size_t end) const {
    if (start >= end) return {};
    const std::int32_t first = text_.UnitOf(start);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, LineDeleter> line(paragraph_ ? ubidi_open() : nullptr);
    if (line) ubidi_setLine(paragraph_, first, text_.UnitOf(end), line.get(), &status);
    const std::int32_t count = line && U_SUCCESS(status) ? ubidi_countRuns(line.get(), &status) : 0;
    if (!line || U_FAILURE(status) || count <= 0) return {VisualRun{start, end, false}};
    std::vector<VisualRun> runs;
    runs.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t logicalStart = 0, length = 0;
        const UBiDiDirection d = ubidi_getVisualRun(line.get(), i, &logicalStart, &length);
        runs.push_back(VisualRun{text_.CodePointAt(first + logicalStart),
                                 text_.CodePointAt(first + logicalStart + length),
                                 d == UBIDI_RTL});
    }
    return runs;
}

}  // namespace host
