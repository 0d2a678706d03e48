#pragma once

#include "avatar/bursts/character_burst.h"

namespace vf {

class ParticleSystem;
class Renderer;

/// Hakuno calls two paper friends. On her dock a paper shelter comes down and swallows bullets; away from it the
/// friends spread out and add their beams to hers.
class HakunoBurst final : public CharacterBurst {
public:
    static void Describe(Schema<HakunoBurst>& s);

    static bool IsShielding();
    static bool AreFriendsFiring();

    void Begin() override;
    void Step() override;
    void End() override;

    /// The shelter has taken a bullet.
    void Swallow();

private:
    /// Where the shelter and the friends are headed.
    struct Pose {
        float shieldY, friendsX;
        bool shielded;
    };
    static constexpr Pose kDocked{3.5f, 0.3f, true}, kUndocked{4, 0.9f, false}, kLeaving{4, 0.3f, false};

    void TakePose();
    Routine MoveTo(Pose pose);
    Routine Leave();
    void Place(float shieldY, float shieldAlpha, float friendsX);

    Ref<Renderer> shield;
    Ref<Object> leftFriend, rightFriend;
    Ref<ParticleSystem> heartParticles;

    bool posedDocked = false;
    RoutineHandle movement;
};

}  // namespace vf
