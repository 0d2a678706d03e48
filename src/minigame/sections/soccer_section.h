/*
 * Declares a section whose operations each run one step of a kicking game: switching it on,
 * starting the physics of the kicker, bringing in and removing either ball, updating, and
 * switching it off. A ball is known by its index in the pool, which the spawn and remove
 * operations share.
 */
#pragma once

#include "minigame/actors/soccerball.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"
#include "platform/audio/audio_clip.h"
#include "platform/text/label.h"

namespace vf {

/// The avatar itself kicks two falling balls at a goal.
class SoccerSection final : public Section {
public:
    static void Describe(Schema<SoccerSection>& s);

    void SoccerOn();
    void SoccerStart() { kicker->SetSimulated(true); }
    // Index 0 with 5 beats to the kick: called at beat 100, ball 1 is due at beat 105.
    void SoccerSpawnBall1() { SoccerBall(0, 5); }
    void SoccerSpawnBall2() { SoccerBall(1, 4); }
    void SoccerRemoveBall1() { SoccerDespawn(soccerballs[0]); }
    void SoccerRemoveBall2() { SoccerDespawn(soccerballs[1]); }
    void SoccerUpdate();
    void SoccerLateUpdate();
    void SoccerOff(bool instant);
    void SoccerCheckStatus();

private:
    void OnWake() override;
    void MoveGoal();
    void Score();
    /// Brings in a ball that is to be kicked `delay` beats from now.
    void SoccerBall(int index, float delay);
    void SoccerDespawn(Mawaru_Soccerball& ball);
    void SoccerFlash(Vec2 position, float zoom, float delay);

    VoskPool<Mawaru_Soccerball> soccerballs;
    VoskPool<Renderer> soccerSparkles;
    Ref<RigidBody> kicker;
    Ref<Collider> soccerPlayerHitbox, soccerGoalHitbox;
    Ref<Mawaru_Sprite> soccerGoalSprite;
    Ref<Renderer> soccerGoalText;
    Ref<Label> soccerGoalCounter;
    AudioClip cheerSFX;

    int soccerGoalsScored = 0;
};

}  // namespace vf
