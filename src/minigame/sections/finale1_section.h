#pragma once

#include <vector>

#include "minigame/actors/markers.h"
#include "minigame/actors/missile.h"
#include "minigame/actors/platformer.h"
#include "minigame/rules/cue_list.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"

namespace vf {

/// A scrolling platformer, chased by the sun's laser. It is not graded, but each hit costs half a mine.
class Finale1Section final : public Section {
public:
    /// One of the moon's bullets.
    struct Shot {
        float fBeat, speed, angle;
        bool aimed = true;  ///< The angle counts from the direction of the character.
    };

    static void Describe(Schema<Finale1Section>& s);

    void Finale1On();
    void Finale1Bosses();
    void Finale1Update();
    void Finale1Off(bool instant);

private:
    void OnWake() override;
    void Fire(const Shot& shot);
    void MeetSpikesAndBullets();
    void MeetSunAndGoat();
    /// Returns false, and does nothing, while the character is invulnerable.
    bool Hit();
    Vec2 Scroll() const { return finale1Game->LocalPosition(); }

    Ref<Platformer> player;
    Ref<Object> finale1Game, finale1Levels, finale1Goat;
    Ref<Object> sunMount, finale1SunLaser, finale1SunAim;
    Ref<Mawaru_Sprite> finale1Moon;  ///< Bobs under a parent that carries its place.
    VoskPool<Missile> finale1Bullets;

    std::vector<Ref<Mawaru_Spike>> finale1Spikes;
    CueList<Shot> finale1Danmaku;
    float finale1IFrames = 0;  ///< Seconds of invulnerability left.
    bool finale1Ended = false;
};

}  // namespace vf
