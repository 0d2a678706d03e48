#include "platform/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "platform/base/owned.h"

namespace vf {
namespace {

/// The system's fonts on the desktop. The web's page brings the same files along and puts them in the same places
/// below a folder of its own.
#ifdef __EMSCRIPTEN__
constexpr std::string_view kFontFolder = "/game/fonts/";
#else
constexpr std::string_view kFontFolder = "/usr/share/fonts/";
#endif

/// In the order of `Font`, in `kFontFolder`.
constexpr std::array kFontFiles{
    "opentype/mplus/Mplus1-Medium.otf",     "opentype/mplus/Mplus1-Bold.otf", "opentype/mplus/Mplus2-Black.otf",
    "opentype/mplus/Mplus1Code-Medium.otf", "truetype/dejavu/DejaVuSans.ttf",
};

/// Without ligatures a message is revealed letter by letter, and with equal digits a counter does not jitter.
constexpr std::array<hb_feature_t, 2> kFeatures{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

/// Twelve degrees, the slant of the game's panels, in 16.16 fixed point.
constexpr FT_Matrix kItalicShear{0x10000, 0x366A, 0, 0x10000};

/// Shared outlines kept before they are all let go. A battle's labels need a few hundred.
constexpr size_t kMostOutlines = 4096;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

struct Face {
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

/// The font libraries and the faces opened so far.
class Typefaces {
public:
    Typefaces() : buffer(hb_buffer_create()) {
        FT_Library newLibrary = nullptr;
        FT_Stroker newStroker = nullptr;
        if (FT_Init_FreeType(&newLibrary) || FT_Stroker_New(newLibrary, &newStroker))
            throw std::runtime_error("cannot start FreeType");
        library.reset(newLibrary);
        stroker.reset(newStroker);
    }

    const Face& operator[](Font font) {
        const auto index = static_cast<size_t>(font);
        if (!faces[index]) faces[index] = Open(std::string(kFontFolder) + kFontFiles[index]);
        return *faces[index];
    }

    hb_buffer_t* Buffer() { return buffer.get(); }
    FT_Stroker Stroker() { return stroker.get(); }
    /// Glyphs as loaded or grown, unshifted, by face, index, size, slant and outline.
    std::unordered_map<uint64_t, OwnedGlyph>& Outlines() { return outlines; }

private:
    Face Open(const std::string& path) {
        FT_Face outlines = nullptr;
        if (FT_New_Face(library.get(), path.c_str(), 0, &outlines))
            throw std::runtime_error("cannot open the font " + path);
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        Face face;
        face.outlines.reset(outlines);
        face.shaper.reset(hb_font_create(tables.get()));
        return face;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer;
    std::array<std::optional<Face>, kFontFiles.size()> faces;
    std::unordered_map<uint64_t, OwnedGlyph> outlines;
};

Typefaces& Faces() {
    static Typefaces faces;
    return faces;
}

bool Has(Font font, char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Faces()[font].shaper.get(), character, &glyph);
}

Font FontFor(Font wanted, char32_t character) {
    if (character < 0x80 || Has(wanted, character)) return wanted;
    return Has(Font::Symbols, character) ? Font::Symbols : wanted;
}

void ShapeSpan(Font font, std::u32string_view characters, size_t begin, size_t end, std::vector<ShapedGlyph>& out) {
    const Face& face = Faces()[font];
    hb_buffer_t* buffer = Faces().Buffer();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (size_t i = begin; i < end; ++i) hb_buffer_add(buffer, std::max(characters[i], U' '), i);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.shaper.get(), buffer, kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / face.outlines->units_per_EM; };
    for (unsigned i = 0; i < count; ++i)
        out.push_back({.id = {font, static_cast<uint16_t>(glyphs[i].codepoint)},
                       .character = glyphs[i].cluster,
                       .advance = ems(places[i].x_advance),
                       .xOffset = ems(places[i].x_offset),
                       .yOffset = ems(places[i].y_offset)});
}

/// To FreeType's 26.6 fixed point.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

/// A glyph's outline at one size and slant, unshifted: null for a glyph without ink.
OwnedGlyph LoadOutline(const GlyphRequest& request) {
    FT_Face face = Faces()[request.id.font].outlines.get();
    FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = Fixed(request.size)};
    if (FT_Request_Size(face, &size)) return nullptr;
    if (FT_Load_Glyph(face, request.id.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return nullptr;
    FT_Outline* outline = &face->glyph->outline;
    if (outline->n_points == 0) return nullptr;
    if (request.italic) FT_Outline_Transform(outline, &kItalicShear);
    FT_Glyph glyph = nullptr;
    FT_Get_Glyph(face->glyph, &glyph);
    return OwnedGlyph(glyph);
}

/// Runs one of FreeType's conversions, which put a new glyph in the place of the old one.
bool Convert(OwnedGlyph& glyph, auto conversion) {
    FT_Glyph converted = glyph.release();
    const FT_Error error = conversion(&converted);
    glyph.reset(converted);
    return !error;
}

OwnedGlyph Copy(FT_Glyph glyph) {
    FT_Glyph copy = nullptr;
    if (!glyph || FT_Glyph_Copy(glyph, &copy)) return nullptr;
    return OwnedGlyph(copy);
}

/// A copy of `glyph` grown by `outline` pixels.
OwnedGlyph Grown(FT_Glyph glyph, float outline) {
    OwnedGlyph grown = Copy(glyph);
    FT_Stroker stroker = Faces().Stroker();
    FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    if (!grown || !Convert(grown, [&](FT_Glyph* g) { return FT_Glyph_StrokeBorder(g, stroker, false, true); }))
        return nullptr;
    return grown;
}

/// Whether growing the glyph and then moving it by whole 26.6 units gives the points that the other order gives. It
/// does for cubic arcs, whose halves FreeType finds by shifting bits, but not always for quadratic ones, whose halves
/// it rounds towards zero.
bool GrowsAlikeWhenShifted(FT_Glyph glyph) {
    const FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    return std::ranges::none_of(std::span(outline.tags, outline.n_points),
                                [](char tag) { return FT_CURVE_TAG(tag) == FT_CURVE_TAG_CONIC; });
}

/// Loading, hinting and growing cost most of a first drawing, so the shifts of a glyph at one size, slant and outline
/// share them: the glyph unshifted, grown by `outline` (which must then grow alike when shifted) or not at all.
FT_Glyph SharedOutline(const GlyphRequest& request, float outline) {
    auto& shared = Faces().Outlines();
    const uint64_t key = request.id.index | static_cast<uint64_t>(Fixed(request.size)) << 16 |
                         static_cast<uint64_t>(Fixed(outline)) << 32 | static_cast<uint64_t>(request.id.font) << 48 |
                         static_cast<uint64_t>(request.italic) << 56;
    if (const auto found = shared.find(key); found != shared.end()) return found->second.get();
    OwnedGlyph glyph = outline > 0 ? Grown(SharedOutline(request, 0), outline) : LoadOutline(request);
    if (shared.size() >= kMostOutlines) shared.clear();
    return shared.emplace(key, std::move(glyph)).first->second.get();
}

/// The glyph of `request` before it is turned into pixels.
OwnedGlyph ShiftedOutline(const GlyphRequest& request) {
    FT_Glyph loaded = SharedOutline(request, 0);
    if (!loaded) return nullptr;
    const bool growsAlike = request.outline > 0 && GrowsAlikeWhenShifted(loaded);
    OwnedGlyph glyph = Copy(growsAlike ? SharedOutline(request, request.outline) : loaded);
    if (!glyph) return nullptr;
    FT_Vector shift{Fixed(request.shift), 0};
    FT_Glyph_Transform(glyph.get(), nullptr, &shift);
    if (request.outline > 0 && !growsAlike) return Grown(glyph.get(), request.outline);
    return glyph;
}

}  // namespace

std::vector<ShapedGlyph> ShapeText(Font font, std::u32string_view characters) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(characters.size());
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const Font chosen = FontFor(font, characters[end++]);
        while (end < characters.size() && FontFor(font, characters[end]) == chosen) ++end;
        ShapeSpan(chosen, characters, begin, end, glyphs);
    }
    return glyphs;
}

GlyphBitmap Rasterize(const GlyphRequest& request) {
    OwnedGlyph glyph = ShiftedOutline(request);
    if (!glyph) return {};
    if (!Convert(glyph, [](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, nullptr, true); }))
        return {};

    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const FT_Bitmap& pixels = drawn->bitmap;
    GlyphBitmap bitmap{static_cast<int>(pixels.width), static_cast<int>(pixels.rows), drawn->left, drawn->top};
    for (ptrdiff_t y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = pixels.buffer + y * pixels.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace vf
