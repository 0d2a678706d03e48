#pragma once

#include "minigame/actors/backdrop.h"
#include "minigame/actors/hand.h"
#include "minigame/rules/cue_list.h"
#include "minigame/stage/vosk_pool.h"

namespace vf {

/// The boss's slash notes become hands to be slapped: once before a crowd, and once more in the fog.
class HighFiveSection final : public Component {
public:
    static void Describe(Schema<HighFiveSection>& s);

    /// Gives each slash note of the two runs a hand.
    void HighFiveInit();
    void HighFive(float beat, float x, float y, float angle, float direction);
    void HighFivesOn();
    void HighFiveUpdate();
    void HighFivesOff(bool instant);

private:
    void OnWake() override { hands.Fill(handStuff->Owner()); }

    Ref<Backdrop> handStuff, scenery;
    Ref<Object> highFiveCrowd;
    VoskPool<Mawaru_Hand> hands;
    CueList<HighFiveHand> handList;
};

}  // namespace vf
