#pragma once

#include <vector>

#include "menus/widgets/character_entries.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace vf {

/// The colours that lettering is drawn in.
struct FontMaterial {
    static void Describe(Schema<FontMaterial>& s);

    Color face, outline;
};

/// Tints the label on its object for the current character.
class CharacterSpecificFont final : public Component {
public:
    static void Describe(Schema<CharacterSpecificFont>& s);

    void updateFont(int newIndex);

private:
    void OnUpdate() override;

    /// Takes the character's entry of `materials` instead of the built-in gradient.
    bool header = false;
    std::vector<FontMaterial> materials;
    /// The gradient has its colour at the top, and a lighter one.
    bool flipped = false;
    CharacterSource source;
    int currentFontIndex = -1;
};

}  // namespace vf
