#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/hud/gliding_value.h"
#include "core/state/game_state.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Image;
class Label;

/// The battle's HUD: the verse, the boss's health in it as a bar and a percentage, and a star for each verse so far.
class GameUI final : public Component {
public:
    struct BarSkin {
        static void Describe(Schema<BarSkin>& s);
        Sprite fill, back, glow;
    };

    static void Describe(Schema<GameUI>& s);

private:
    void OnUpdate() override;
    void ShowHealth(float ratio);
    void ShowFigures(std::string_view sign, std::string_view whole, std::string_view decimals);
    void ShowBar(const BarSkin& skin, float fill);
    void ShowStars();
    const Sprite& PictureOf(Star star) const;

    Ref<Label> verseText, healthText, healthDecimalText;
    Ref<Image> enemyHealthbar, enemyHealthbarBack, enemyHealthbarGlow;
    /// While the boss has health, and for the damage dealt beyond it.
    BarSkin red, green;
    std::array<Ref<Image>, kMaxVerses> stars;
    Sprite failSprite, clearSprite, silverSprite, goldSprite;

    GlidingValue health{1, 0.2f};
    std::optional<int> lastVerse;
};

}  // namespace vf
