#include "minigame/stage/mawaru.h"

#include "minigame/stage/captions.h"
#include "minigame/stage/modifier_schedule.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "minigame/stage/timeline.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace vf {

void Mawaru::OnWake() {
    // A picture that is first read in mid-song would stall a frame.
    for (const Sprite& sprite : Sprite::AllStartingWith("minigame/")) sprite.Preload();
    Reset();
}

void Mawaru::Reset() {
    schedule.Clear();
    Owner().DestroyChildren();
    // Each set-up queues the modifiers and captions again. Those that are past and that the play screen runs again
    // end as they stood, and one that is due twice does the same twice.
    ScheduleModifiers();
    ScheduleTimeline(*this, content.Instantiate(Owner()));
    QueueCaptions();
    schedule.SortTables();
}

Lanes Mawaru::ReadLanes() const { return {PlayScreen::HeldLanes(), bothMiddleButtonsDoAction}; }

void Mawaru::OneActionButton() {
    bothMiddleButtonsDoAction = false;
    Log::Info("One action button");
}

void Mawaru::TwoActionButtons() {
    bothMiddleButtonsDoAction = true;
    Log::Info("Two action button");
}

void Mawaru::ShakeCam() {
    constexpr ByDifficulty<float> kBeats{0, 0, 2.5f, 4}, kStrength{0, 0, 0.33f, 0.4f};
    if (ForDifficulty(kBeats) > 0) PlayScreen::ShakeCam(Beats(ForDifficulty(kBeats)), ForDifficulty(kStrength));
}

void Mawaru::ScalePlayer(float scale) { Tween(PlayScreen::Avatar()).Scale(scale, AtRate(0.5f)).Ease(Ease::InOutCubic); }

}  // namespace vf
