#pragma once

#include <vector>

#include "minigame/actors/goat.h"
#include "minigame/actors/walker.h"
#include "minigame/rules/cue_list.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"
#include "platform/audio/audio_clip.h"

namespace vf {

/// Stay out of the goats' sight through four searches.
class GoatSection final : public Section {
public:
    /// Sends a goat to a post.
    struct Command {
        float fBeat;
        int goat;
        Vec2 pos;
        float angle;
        bool aim = false;  ///< The angle counts from the direction of the character.
    };

    static void Describe(Schema<GoatSection>& s);

    void GoatOn() { SlideIn(5); }
    void GoatUpdate();
    void GoatGearSpin();
    void GoatStartSearch();
    void GoatStopSearch();
    void GoatCheckStatus() { Grade(!player->chara->IsDead()); }
    void GoatOff(bool instant);

private:
    void OnWake() override;
    void Apply(const Command& command);
    void LookForThePlayer();

    Ref<Walker> player;
    Ref<Object> goatFloorMask;
    std::vector<Ref<Mawaru_Sprite>> goatGears;
    VoskPool<Mawaru_Goat> goats;
    AudioClip goatLaserSFX;

    CueList<Command> goatDanmaku;
    int curGoatSet = 0;  ///< Searches that have ended.
    float goatGearAng = 0;
    TweenHandle goatGearTween;
};

}  // namespace vf
