/*
 * Looks up the current character's entry each frame and recolours the label when it differs from
 * the last one applied. A header takes its face and outline from the materials, while other
 * lettering gets a gradient between white and a built-in colour. Both keep the label's alpha, so a
 * recolouring does not upset a fade.
 */
#include "menus/widgets/character_specific_font.h"

#include <array>

#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {
namespace {

constexpr Color FromBytes(float red, float green, float blue) { return {red / 255, green / 255, blue / 255}; }

// The order is that of the first four characters, as the index is used directly.
constexpr std::array kStrongColors = {FromBytes(128, 241, 108), FromBytes(108, 128, 241), FromBytes(241, 108, 128),
                                      FromBytes(128, 128, 128)};

TextGradient GradientOf(size_t index, bool flipped, float alpha) {
    const Color white = kWhite.WithAlpha(alpha);
    Color tint = kClear;
    // An index past the four colours leaves the tint clear, so that end of the lettering fades
    // away. Flipped, a colour moves a third of the way to white: a byte of 108 becomes 157.
    if (index < kStrongColors.size())
        tint = (flipped ? Lerp(kStrongColors[index], kWhite, 1.f / 3) : kStrongColors[index]).WithAlpha(alpha);
    return flipped ? TextGradient{tint, tint, white, white} : TextGradient{white, white, tint, tint};
}

}  // namespace

void FontMaterial::Describe(Schema<FontMaterial>& s) {
    s.Field("face", &FontMaterial::face);
    s.Field("outline", &FontMaterial::outline);
}

void CharacterSpecificFont::Describe(Schema<CharacterSpecificFont>& s) {
    using Self = CharacterSpecificFont;
    s.Field("header", &Self::header);
    s.Field("materials", &Self::materials);
    s.Field("flipped", &Self::flipped);
    s.Field("folderDependent", &Self::source, &CharacterSource::folderDependent);
    s.Field("crossdressingDependent", &Self::source, &CharacterSource::crossdressingDependent);
    s.Field("currentFontIndex", &Self::currentFontIndex);
    s.Operation("updateFont", &Self::updateFont);
}

void CharacterSpecificFont::OnUpdate() {
    // An unknown character has no index, and the label keeps its last colours.
    if (const auto index = FontIndexOf(source.Character(true), materials.size())) updateFont(*index);
}

void CharacterSpecificFont::updateFont(int newIndex) {
    // The index starts at -1, which no character has, so the first one found is applied.
    if (newIndex == currentFontIndex) return;
    Label& label = *Get<Label>();
    if (header) {
        // The list must reach the index, or at() throws: a header following Hakuno needs at least
        // four materials.
        const FontMaterial& material = materials.at(newIndex);
        label.color = material.face.WithAlpha(label.color.a);
        label.outlineColor = material.outline;
    } else {
        label.gradient = GradientOf(newIndex, flipped, label.color.a);
    }
    currentFontIndex = newIndex;
}

}  // namespace vf
