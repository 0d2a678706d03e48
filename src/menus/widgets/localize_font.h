#pragma once

#include <optional>
#include <string_view>

#include "menus/widgets/character_specific_font.h"
#include "platform/text/label.h"

namespace vf {

/// Gives the label on its object another weight and line spacing in Japanese, whose dense glyphs clog in heavy type.
class LocalizeFont final : public Component {
public:
    static void Describe(Schema<LocalizeFont>& s);

    void ChangeHandler(std::string_view locale);

private:
    void OnWake() override { baseSpacing = Get<Label>()->lineSpacing; }
    void OnEnable() override;
    void OnDisable() override { Locale::changed.Forget(this); }

    Font defaultFont = Font::Black, jpFont = Font::Bold;
    std::optional<FontMaterial> jpMaterial;
    float jpSpacingDiff = 0;
    bool alwaysJP = false;
    float baseSpacing = 1;
};

}  // namespace vf
