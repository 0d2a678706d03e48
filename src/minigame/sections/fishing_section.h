#pragma once

#include <vector>

#include "minigame/actors/curved_line_renderer.h"
#include "minigame/actors/mawaru_sprite.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"
#include "platform/audio/audio_source.h"

namespace vf {

/// Reel a fish in along its line, stopping to let the mines drift by.
class FishingSection final : public Section {
public:
    static void Describe(Schema<FishingSection>& s);

    void FishingOn();
    void FishingStart() { fishingHasControl = true; }
    void FishingUpdate();
    void FishingCheckStatus();
    void FishingOff(bool instant) { SlideOut(instant); }

private:
    void OnWake() override;
    void OnUpdate() override;
    void MoveMines();
    void Reel(bool reeling);
    void PlaceFish();
    void LookForTheEnd();
    /// Ends the run and shows how it went. Does nothing the second time.
    void FishingTransition();
    bool IsWon() const;

    Ref<Object> fishingWaterStuff, fishingLinesAllDiffs, fishSprite, fishingReel, fishingZorvat;
    Ref<Object> fishStarburst, fishOwned;
    Ref<Mawaru_Sprite> fishEndGFX;  ///< For each character, a catch and then a failure.
    VoskPool<Mawaru_Sprite> fishingSpikes;
    Ref<AudioSource> fishingReelSound;
    AudioClip applauseSFX;

    Ref<CurvedLineRenderer> fishingLine;
    std::vector<Ref<Mawaru_Sprite>> mines;  ///< Those of the pool that are in the water.
    float fishPosition = 0.01f;             ///< From 0 at the far end of the line to 1 at the rod.
    float fishMomentum = 0;
    bool fishingHasControl = false, fishingDead = false, ended = false;
};

}  // namespace vf
