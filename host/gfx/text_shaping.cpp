#include "host/gfx/text_shaping.h"

#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "host/gfx/charset_languages.h"
#include "host/gfx/font_fallback.h"
#include "host/gfx/grapheme_breaks.h"
#include "host/gfx/unicode_line_breaks.h"

namespace host {
namespace {

// Room for the font's own face and a few fallbacks, so that a text's faces take one allocation.
constexpr std::size_t kUsualFaces = 4;

// Shows nothing and, removed by HarfBuzz after shaping, takes no room.
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

// Characters that have no face of their own: they go with the character before them.
bool FollowsItsBase(char32_t c) {
    return IsInvisibleControl(c) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF);
}

std::int32_t Pixels(hb_position_t value26d6) {
    return static_cast<std::int32_t>((std::int64_t{value26d6} + 32) >> 6);
}

// A position of a face whose glyphs are scaled from another size (colour bitmaps).
std::int32_t ScaledPixels(hb_position_t value26d6, double scale) {
    return scale == 1.0 ? Pixels(value26d6)
                        : static_cast<std::int32_t>(std::lround(value26d6 * scale / 64));
}

// The faces a text's clusters are drawn with. They are held while the text is shaped, in
// storage the next text reuses.
class FaceSet {
  public:
    FaceSet(const Font& font, const std::shared_ptr<SizedFace>& primary, ShapedChars& out)
        : font_(font), out_(out), faces_(HeldFaces()), chosen_(ChosenFaces()) {
        faces_.clear();
        chosen_.clear();
        Add(primary);
    }
    ~FaceSet() {
        faces_.clear();
        chosen_.clear();
    }
    FaceSet(const FaceSet&) = delete;
    FaceSet& operator=(const FaceSet&) = delete;

    const std::shared_ptr<SizedFace>& At(std::uint16_t i) const { return faces_[i]; }

    // The face for a cluster that begins with base; an emoji shown as a picture comes from a
    // colour face when there is one, even if the font's own face has a plain glyph for it.
    std::uint16_t For(char32_t base, bool picture) {
        if (FollowsItsBase(base)) return 0;
        if (picture) {
            if (const std::optional<std::uint16_t> colour = Fallback(base, true)) return *colour;
        }
        if (faces_[0]->HasGlyphFor(base)) return 0;
        return Fallback(base, false).value_or(0);
    }

  private:
    std::optional<std::uint16_t> Fallback(char32_t base, bool colour) {
        if (!fallback_) fallback_.emplace(font_.Face, font_.Weight, font_.Italic, font_.CharSet);
        const FaceChoice* choice = fallback_->For(base, colour);
        if (!choice) return std::nullopt;
        // Most fallback characters of a text come from the same few faces.
        for (const auto& [known, index] : chosen_) {
            if (known->File == choice->File && known->Index == choice->Index) return index;
        }
        const std::shared_ptr<FontFile> file = OpenFontFile(*choice);
        if (!file) return std::nullopt;
        const std::shared_ptr<SizedFace> face =
            FaceAtSize(file, faces_[0]->PixelsPerEm(), NeedsSyntheticBold(font_, file->Design()),
                       NeedsSyntheticItalic(font_, file->Design()));
        if (!face) return std::nullopt;
        const std::uint16_t index = Add(face);
        chosen_.emplace_back(&file->Choice(), index);
        return index;
    }

    std::uint16_t Add(const std::shared_ptr<SizedFace>& face) {
        for (std::size_t i = 0; i < faces_.size(); ++i) {
            if (faces_[i] == face) return static_cast<std::uint16_t>(i);
        }
        faces_.push_back(face);
        out_.Faces.emplace_back(face);
        return static_cast<std::uint16_t>(faces_.size() - 1);
    }

    using Chosen = std::vector<std::pair<const FaceChoice*, std::uint16_t>>;

    static std::vector<std::shared_ptr<SizedFace>>& HeldFaces() {
        thread_local std::vector<std::shared_ptr<SizedFace>> faces;
        return faces;
    }
    static Chosen& ChosenFaces() {
        thread_local Chosen chosen;
        return chosen;
    }

    const Font& font_;
    ShapedChars& out_;
    std::vector<std::shared_ptr<SizedFace>>& faces_;  // held while shaping
    std::optional<FallbackFaces> fallback_;           // found at the first character it serves
    // The fallback faces opened so far, by the choice their files keep (alive in faces_).
    Chosen& chosen_;
};

// An emoji shown as a picture: one whose default look is a picture (unless U+FE0E asks for
// text), or any emoji followed by U+FE0F.
bool WantsPicture(std::u32string_view codes, std::size_t i) {
    const char32_t c = codes[i];
    const char32_t next = i + 1 < codes.size() ? codes[i + 1] : 0;
    if (next == 0xFE0E) return false;
    if (next == 0xFE0F) return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI);
    // The first character whose default look is a picture is U+231A WATCH.
    return c >= 0x231A && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_EMOJI_PRESENTATION);
}

hb_script_t ScriptOf(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c);
}

bool IsRealScript(hb_script_t s) {
    return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

// Each character's script, with common and inherited characters taking the script of the
// characters before them (or, at the start, after them).
void ResolveScripts(std::u32string_view text, std::vector<hb_script_t>& scripts) {
    scripts.assign(text.size(), HB_SCRIPT_COMMON);
    hb_script_t current = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const hb_script_t s = ScriptOf(text[i]);
        if (IsRealScript(s)) current = s;
        scripts[i] = current;
    }
    const auto first = std::find_if(scripts.begin(), scripts.end(), IsRealScript);
    if (first != scripts.end()) std::fill(scripts.begin(), first, *first);
}

// What shaping needs for a while and then lets go, kept from one text to the next so that its
// storage is reused.
struct ShapingScratch {
    std::u32string Text;     // a paragraph as HarfBuzz shapes it
    std::u32string ForBidi;  // the same as the bidirectional algorithm reads it
    std::vector<hb_script_t> Scripts;
    std::vector<std::uint8_t> Levels;
    std::vector<std::uint16_t> ClusterFaces;
    std::vector<bool> LineBreaks;
};

ShapingScratch& Scratch() {
    thread_local ShapingScratch scratch;
    return scratch;
}

struct BufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

// Kerning, standard and contextual ligatures off, over the whole run.
constexpr hb_feature_t kPlainFeatures[] = {
    {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

class ParagraphShaper {
  public:
    ParagraphShaper(const Font& font, FaceSet& faces, ShapedChars& out, bool wrap)
        : faces_(faces), out_(out), wrap_(wrap) {
        // The character set's language picks a language's forms (Japanese or Chinese
        // ideographs, say) where a face has several.
        const std::string_view language = LanguageOfCharset(font.CharSet);
        language_ = language.empty() ? hb_language_get_default()
                                     : hb_language_from_string(language.data(),
                                                               static_cast<int>(language.size()));
        if (!font.KerningAndLigatures) features_ = kPlainFeatures;
    }

    // Shapes text[start:end), a paragraph of the shown text.
    void Shape(std::u32string_view shown, std::size_t start, std::size_t end,
               const std::vector<std::uint16_t>& clusterFaces) {
        ShapingScratch& scratch = Scratch();
        std::u32string& text = scratch.Text;
        std::u32string& forBidi = scratch.ForBidi;
        text.assign(shown.substr(start, end - start));
        forBidi.assign(text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (IsInvisibleControl(text[i])) {
                text[i] = kZeroWidthSpace;
                if (forBidi[i] != U'\t') forBidi[i] = kZeroWidthSpace;
            }
        }
        // The paragraphs of the text before keep their bidi state for these.
        ShapedParagraph& paragraph = paragraphs_ < out_.Paragraphs.size()
                                         ? out_.Paragraphs[paragraphs_]
                                         : out_.Paragraphs.emplace_back();
        ++paragraphs_;
        paragraph.Start = start;
        paragraph.End = end;
        paragraph.Bidi.Assign(forBidi);
        paragraph.FirstRun = out_.Runs.size();
        ResolveScripts(text, scratch.Scripts);
        std::vector<std::uint8_t>& levels = scratch.Levels;
        levels.resize(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) levels[i] = paragraph.Bidi.Level(i);
        const auto key = [&](std::size_t i) {
            return std::tuple(levels[i], clusterFaces[start + i], scratch.Scripts[i]);
        };
        for (std::size_t runStart = 0; runStart < text.size();) {
            const auto runKey = key(runStart);
            std::size_t runEnd = runStart + 1;
            while (runEnd < text.size() && key(runEnd) == runKey) ++runEnd;
            const auto [level, face, script] = runKey;
            ShapeRun(text, start, runStart, runEnd, level & 1, face, script);
            runStart = runEnd;
        }
        paragraph.RunEnd = out_.Runs.size();
        if (wrap_) {
            UnicodeLineBreaks(shown.substr(start, end - start), scratch.LineBreaks);
            for (std::size_t i = 1; i < scratch.LineBreaks.size(); ++i) {
                out_.LineBreaks[start + i] = scratch.LineBreaks[i];
            }
        }
    }

    // Lets go of the paragraphs beyond those this text has.
    void Finish() { out_.Paragraphs.resize(paragraphs_); }

  private:
    void ShapeRun(const std::u32string& text, std::size_t offset, std::size_t runStart,
                  std::size_t runEnd, bool rightToLeft, std::uint16_t faceIndex,
                  hb_script_t script) {
        hb_buffer_t* b = Buffer();
        hb_buffer_clear_contents(b);
        hb_buffer_add_utf32(b, reinterpret_cast<const std::uint32_t*>(text.data()),
                            static_cast<int>(text.size()), static_cast<unsigned>(runStart),
                            static_cast<int>(runEnd - runStart));
        hb_buffer_set_direction(b, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(b, script);
        hb_buffer_set_language(b, language_);
        unsigned flags = HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
        if (runStart == 0) flags |= HB_BUFFER_FLAG_BOT;
        if (runEnd == text.size()) flags |= HB_BUFFER_FLAG_EOT;
        hb_buffer_set_flags(b, static_cast<hb_buffer_flags_t>(flags));
        const std::shared_ptr<SizedFace>& face = faces_.At(faceIndex);
        hb_shape(face->Shaper(), b, features_.data(), static_cast<unsigned>(features_.size()));

        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(b, &count);
        const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(b, &count);
        GlyphRun run{offset + runStart, offset + runEnd, out_.Glyphs.size(), 0};
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph g;
            g.Index = info[i].codepoint;
            g.Face = faceIndex;
            const double scale = face->ShapeScale();
            g.Advance = ScaledPixels(position[i].x_advance, scale);
            if (g.Advance != 0) g.Advance += face->BoldExtra();
            g.XOffset = ScaledPixels(position[i].x_offset, scale);
            g.YOffset = ScaledPixels(position[i].y_offset, scale);
            g.Char = offset + info[i].cluster;
            out_.Advances[g.Char] += g.Advance;
            out_.Glyphs.push_back(g);
        }
        run.GlyphEnd = out_.Glyphs.size();
        out_.Runs.push_back(run);
    }

    // One buffer serves every run: shaping happens on the GUI thread only.
    static hb_buffer_t* Buffer() {
        static const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
        return buffer.get();
    }

    FaceSet& faces_;
    ShapedChars& out_;
    std::span<const hb_feature_t> features_;
    hb_language_t language_;
    bool wrap_;
    std::size_t paragraphs_ = 0;  // shaped so far
};

// A cluster's whole width goes on its first character, so that measuring any range of whole
// clusters adds up.
void GatherClusterWidths(ShapedChars& out) {
    std::size_t first = 0;
    for (std::size_t i = 1; i < out.Advances.size(); ++i) {
        if (out.ClusterStarts[i]) {
            first = i;
        } else {
            out.Advances[first] += out.Advances[i];
            out.Advances[i] = 0;
        }
    }
}

}  // namespace

FaceRef::FaceRef(const std::shared_ptr<SizedFace>& face)
    : choice_(face->File().SharedChoice()),
      pixelsPerEm_(face->PixelsPerEm()),
      bold_(face->SyntheticBold()),
      italic_(face->SyntheticItalic()),
      live_(face) {}

std::shared_ptr<SizedFace> FaceRef::Get() const {
    if (std::shared_ptr<SizedFace> face = live_.lock()) {
        MarkFaceUsed(*face);
        return face;
    }
    const std::shared_ptr<FontFile> file = OpenFontFile(*choice_);
    std::shared_ptr<SizedFace> face =
        file ? FaceAtSize(file, pixelsPerEm_, bold_, italic_) : nullptr;
    live_ = face;
    return face;
}

void ShapeShownText(const ShownText& text, const Font& font, const ScaledFont& scaled,
                    bool singleLine, bool wrap, ShapedChars& out) {
    const std::u32string& codes = text.Codes;
    const std::size_t n = codes.size();
    out.Faces.clear();
    out.Faces.reserve(kUsualFaces);
    out.Glyphs.clear();
    out.Runs.clear();
    out.Advances.assign(n, 0);
    out.LineBreaks.clear();
    if (wrap) out.LineBreaks.assign(n + 1, true);
    GraphemeStarts(codes, out.ClusterStarts);
    FaceSet faces(font, scaled.Face, out);

    std::vector<std::uint16_t>& clusterFaces = Scratch().ClusterFaces;
    clusterFaces.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const bool follows = !out.ClusterStarts[i] || FollowsItsBase(codes[i]);
        clusterFaces[i] =
            follows && i > 0 ? clusterFaces[i - 1] : faces.For(codes[i], WantsPicture(codes, i));
    }

    ParagraphShaper shaper(font, faces, out, wrap);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || (!singleLine && IsLineBreak(codes[i]))) {
            if (i > start) shaper.Shape(codes, start, i, clusterFaces);
            start = i + 1;
        }
    }
    shaper.Finish();
    GatherClusterWidths(out);

    out.DotGlyph = scaled.Face->File().GlyphIndex(U'.');
    out.Ellipsis = 3 * scaled.Advance(U'.');
}

}  // namespace host
