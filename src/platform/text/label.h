#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/locale/locale.h"
#include "platform/render/renderer.h"
#include "platform/text/text_gradient.h"
#include "platform/text/text_layout.h"

namespace vf {

/// Text. Its lengths are in its object's units: canvas pixels under a `Canvas`, world units elsewhere. The point of
/// the text that `align` and `valign` name sits on the object. It is laid out when next needed after a change.
class Label : public Renderer {
public:
    static constexpr int kAllGlyphs = std::numeric_limits<int>::max();

    struct RevealedGlyph {
        char32_t character;
        Vec2 position;  ///< Where it ends, on its baseline, in the object's space.
    };

    static void Describe(Schema<Label>& s);

    /// Each of these takes the place of the other. A key's text follows the language.
    void SetText(std::string_view newText);
    void SetKey(LocalizedString newKey);

    const std::string& Text() const { return key ? Locale::Text(key.key) : text; }
    /// The text without its tags.
    std::string PlainText() const;

    /// Of the text as it is drawn, after wrapping and fitting.
    float Width() const { return Layout().size.x; }
    float Height() const { return Layout().size.y; }

    /// Spaces and line ends count; tags do not.
    int GlyphCount() const { return static_cast<int>(Layout().glyphs.size()); }
    /// None while no glyph is visible.
    std::optional<RevealedGlyph> LastRevealed() const;

    const TextLayout& Layout() const;
    void Draw(DrawList& list) override;

    float fontSize = 20;
    Font font = Font::Regular;
    bool italic = false;
    /// Reads tags (see `ParseRichText`). Turn it off for outside text, or join that with `EscapeRichText`.
    bool rich = true;

    /// The box that `wrap` and `fit` keep to; 0 leaves a direction unbounded.
    Vec2 size{0};
    /// Kept free on each side inside the box.
    Vec2 margin{0};
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;
    /// Wrapped lines come out as even as their number allows, so that no word is left alone on the last.
    bool balance = false;
    bool fit = true;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Added after each character.
    float spacing = 0;

    float outline = 0;
    Color outlineColor{0.035f, 0.027f, 0.125f};
    std::optional<TextGradient> gradient;

    /// Only this many are drawn, each in its final place.
    int visibleGlyphs = kAllGlyphs;

private:
    /// A layout and all that it was made from.
    struct LaidOut {
        std::string text;
        TextStyle style;
        LayoutOptions options;
        bool rich = false;
        TextLayout layout;
    };

    size_t ShownGlyphs() const;

    std::string text;
    LocalizedString key;
    mutable LaidOut laidOut;
};

inline EnumNames Describe(Font) {
    return {{"regular", Font::Regular}, {"bold", Font::Bold}, {"black", Font::Black}, {"mono", Font::Mono}};
}
inline EnumNames Describe(Align) { return {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}}; }
inline EnumNames Describe(VerticalAlign) {
    return {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}};
}

}  // namespace vf
