#pragma once

#include <vector>

#include "minigame/actors/mawaru_sprite.h"
#include "platform/audio/audio_clip.h"

namespace vf {

/// What the games share on screen: the marks over the lanes, the timer bar, the grade and the congratulation.
class StageHud final : public Component {
public:
    static void Describe(Schema<StageHud>& s);

    /// The input display of the action button. Those of the four lanes are 0 to 3.
    static constexpr int kAction = 4;

    void ShowInputs(const std::vector<int>& inputs) { ScaleInputs(inputs, true); }
    void HideInputs(const std::vector<int>& inputs) { ScaleInputs(inputs, false); }
    void SetMinigameTimer(float startBeat, float endBeat);
    void Correct(float yOffset);
    void Wrong(float yOffset);
    void IWon();

private:
    void OnUpdate() override;
    /// The share of the bar that is spent. It stays whole for the first eleventh of the time.
    float TimerPerc() const;
    void ScaleInputs(const std::vector<int>& inputs, bool show);
    void ShowGrade(bool correct, float yOffset);

    std::vector<Ref<Object>> inputDisplays;  ///< The last is the action button's twin, over the other middle lane.
    Ref<Renderer> timer;
    Ref<Mawaru_Sprite> gamegrade, congratText;
    AudioClip correctSFX, wrongSFX, cheerSFX, applauseSFX;

    float timerStartBeat = 0, timerEndBeat = -999;
    bool hasPurePerfect = false;
};

}  // namespace vf
