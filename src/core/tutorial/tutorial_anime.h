#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class Label;
class LineRenderer;
class SpriteRenderer;

/// A lesson's looping demonstration, in which a hand steers a small avatar. It runs on unscaled time, since the game
/// is paused, and its lengths are its own pixels.
class TutorialAnime final : public Component {
public:
    enum class Mode { Dash, Slash };

    static void Describe(Schema<TutorialAnime>& s);

    /// From the beginning.
    void runAnimation();

private:
    void OnWake() override;
    void OnUpdate() override;
    void Touch(bool down);
    /// True while it is flying home.
    bool MoveAvatar();

    // The dash (dash_demonstration.cpp)
    Routine DemonstrateDash();
    Routine MoveHand(Vec2 to, float seconds);
    Routine ShowReleasePopup();
    void PlaceBullets(float y);
    void DrawDock();
    void DrawTether();

    // The slash (slash_demonstration.cpp)
    Routine DemonstrateSlashes();
    Routine Slash(float angle);
    Routine BreakNote();
    Routine ShowJudgment();
    void ShowApproach(float countsLeft);
    void SetJudgmentAlpha(float alpha);

    static constexpr Vec2 dockPosition{-100, -25};

    Mode animeMode = Mode::Dash;
    Ref<Object> animeGrace, animeHand;
    bool touching = true;

    Ref<Object> animeBullets;
    Ref<SpriteRenderer> releasePopup, ghostFade;
    Ref<LineRenderer> dockCircle, dockLine;

    Ref<SpriteRenderer> slashRenderer, slashRing, starRenderer, judgmentRenderer;
    Ref<Label> beatIndicator;
    Frames despawnSprites;
    Sprite slashSprite;
    float minRingScale = 1;
};

inline EnumNames Describe(TutorialAnime::Mode) {
    return {{"dash", TutorialAnime::Mode::Dash}, {"slash", TutorialAnime::Mode::Slash}};
}

}  // namespace vf
