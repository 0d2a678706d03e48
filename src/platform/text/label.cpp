/*
 * Holds a text with its style and turns it into a layout only when something asks for it. Drawing,
 * the plain text and the last revealed glyph all go through Layout, which keeps its latest result
 * and compares what it was made from with the present values. The fields can therefore be changed
 * freely, with no call to announce it. How many glyphs are shown is applied after the layout, so
 * revealing a text does not move it.
 */
#include "platform/text/label.h"

#include <algorithm>
#include <utility>

#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/text/text_painter.h"

namespace vf {

void Label::Describe(Schema<Label>& s) {
    s.Base<Renderer>();
    // Text and key go through their setters because each must clear the other; the plain fields
    // below are simply compared at the next layout.
    s.Property("text", &Label::Text, &Label::SetText);
    s.Property(
        "key", [](Label& label) { return label.key; }, &Label::SetKey);
    s.Field("fontSize", &Label::fontSize);
    s.Field("font", &Label::font);
    s.Field("italic", &Label::italic);
    s.Field("rich", &Label::rich);
    s.Field("size", &Label::size);
    s.Field("margin", &Label::margin);
    s.Field("align", &Label::align);
    s.Field("valign", &Label::valign);
    s.Field("wrap", &Label::wrap);
    s.Field("balance", &Label::balance);
    s.Field("fit", &Label::fit);
    s.Field("lineSpacing", &Label::lineSpacing);
    s.Field("spacing", &Label::spacing);
    s.Field("outline", &Label::outline);
    s.Field("outlineColor", &Label::outlineColor);
    s.Field("gradient", &Label::gradient);
    s.Field("visibleGlyphs", &Label::visibleGlyphs);
    s.Property("plainText", &Label::PlainText);
    s.Property("width", &Label::Width);
    s.Property("height", &Label::Height);
    s.Property("glyphCount", &Label::GlyphCount);
    s.Operation("SetText", &Label::SetText);
    s.Operation("SetKey", &Label::SetKey);
}

void Label::SetText(std::string_view newText) {
    text = newText;
    // A literal text and a key exclude each other, so whichever was set last holds.
    key = {};
}

void Label::SetKey(LocalizedString newKey) {
    key = std::move(newKey);
    text.clear();
}

std::string Label::PlainText() const { return EncodeUtf8(Layout().text.characters); }

std::optional<Label::RevealedGlyph> Label::LastRevealed() const {
    const size_t shown = ShownGlyphs();
    // Without this, the index below would wrap around from 0. With three glyphs shown it picks
    // glyph 2, and the place returned is that glyph's end on the baseline of its line.
    if (shown == 0) return std::nullopt;
    const TextLayout& layout = Layout();
    const PlacedGlyph& glyph = layout.glyphs[shown - 1];
    return RevealedGlyph{glyph.character, {glyph.end, layout.lines[glyph.line].baseline}};
}

// The reference is to the kept result, which a later call overwrites if an input has changed
// since.
const TextLayout& Label::Layout() const {
    const std::string& shown = Text();
    const TextStyle style{.size = fontSize, .italic = italic};
    // The margin comes off both sides: a width of 200 with a margin of 10 leaves 180. Margins
    // larger than the box give 0, not a negative size.
    const LayoutOptions options{
        font, glm::max(size - 2.f * margin, 0.f), align, valign, wrap, fit, lineSpacing, spacing, balance};
    // Compares the text itself and not the key, so a key that yields another text is laid out
    // anew. Colors, gradient and outline are missing here because only painting uses them.
    if (shown != laidOut.text || style != laidOut.style || options != laidOut.options || rich != laidOut.rich) {
        StyledText styled = rich ? ParseRichText(shown, style) : UnparsedText(shown, style);
        laidOut = {shown, style, options, rich, LayOutText(std::move(styled), options)};
    }
    return laidOut.layout;
}

void Label::Draw(DrawList& list) {
    PaintText(list, Owner().ToWorld(), Layout(), {color, gradient, outline, outlineColor, ShownGlyphs()});
}

// With 12 glyphs, -1 shows none and 50 shows all 12.
size_t Label::ShownGlyphs() const { return std::clamp(visibleGlyphs, 0, GlyphCount()); }

}  // namespace vf
