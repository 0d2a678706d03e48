#pragma once

#include "minigame/actors/mawaru_sprite.h"

namespace vf {

/// A slash note, as a hand to be slapped.
struct HighFiveHand {
    float fBeat;
    Vec2 pos;
    float fAng;
    float fDir;  ///< 1 when it comes from above, -1 from below.
};

/// Reaches in for a high five, coloured by its rhythm, and leaves happy or sad.
class Mawaru_Hand final : public Component {
public:
    static void Describe(Schema<Mawaru_Hand>& s);

    void Init(const HighFiveHand& hand, float reachSeconds);
    void Happy();
    void Sad();
    void Hide();

    float parentBeat = -1;
    bool alive = false;

private:
    void React(int frame);

    Ref<Mawaru_Sprite> handPart;
    Ref<Renderer> armPart;
    bool special = false;  ///< It is white, whatever its rhythm.
    float dir = 1;
    TweenHandle move;
};

}  // namespace vf
