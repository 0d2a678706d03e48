#pragma once

#include "minigame/actors/mawaru_sprite.h"

namespace vf {

/// The character in use, in miniature. Its pictures face left.
class Chara final : public Mawaru_Sprite {
public:
    static constexpr Anim kIdle{0, 0, false}, kRun{0, 3, true}, kJump{1, 1, false}, kDed{4, 4, false};

    static void Describe(Schema<Chara>& s);

    /// Which of the stage's five characters is in use.
    static int Current();

    /// -1 is left and 1 right; 0 changes nothing.
    void Face(int direction);
    /// Flinches, falls over and costs the avatar a mine hit.
    void Die();
    bool IsDead() const { return dead; }

private:
    void OnWake() override;

    Frames charaSprites;  ///< For each character: standing, two strides and hurt.
    bool dead = false;
};

}  // namespace vf
