#pragma once

#include <span>

#include "minigame/rules/lanes.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace vf {

class Chara;
class Mawaru_Coin;
class StageHud;

/// A game of the stage. Its object is always active; what it shows is `stuff`, which slides up from where the template
/// parks it behind the buttons.
class Section : public Component {
public:
    static void Describe(Schema<Section>& s);

protected:
    void SlideIn(float y = 0);
    void SlideOut(bool instant);

    /// With `lockInput` nothing reads as held.
    Lanes ReadLanes(bool lockInput) const;
    /// Shows the grade pop-up, `yOffset` from its usual place.
    void Grade(bool correct, float yOffset = 0);
    /// Grades a game that is won by collecting every coin and staying alive, and makes a loser pay once.
    void GradeCollecting(std::span<const Ref<Mawaru_Coin>> coins, const Chara& chara, float yOffset = 0);
    /// Switches on the child of `levels` that belongs to the difficulty.
    static Object& ChooseLevel(const Object& levels);

    void OnWake() override;

    Ref<Object> stuff;

private:
    Ref<StageHud> hud;
    float parkedY = 0;
    TweenHandle slide;
};

}  // namespace vf
