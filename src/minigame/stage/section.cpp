/*
 * Slides a game's content in and out and grades its outcome on the HUD. Both slides share one
 * handle, so that a new one replaces the old.
 */
#include "minigame/stage/section.h"

#include "minigame/actors/chara.h"
#include "minigame/actors/coin.h"
#include "minigame/stage/mawaru.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "minigame/stage/stage_hud.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kSlideBeats = 4;

}  // namespace

void Section::Describe(Schema<Section>& s) {
    s.Field("stuff", &Section::stuff);
    s.Field("hud", &Section::hud);
}

// Must run before the first slide moves `stuff`. A subclass that overrides it has to call it, or
// `parkedY` stays 0.
void Section::OnWake() { parkedY = stuff->LocalPosition().y; }

void Section::SlideIn(float y) {
    // A slide-out left running would switch `stuff` off when it completes, even after this call.
    slide.Kill();
    stuff->SetActive(true);
    slide = Tween(stuff).LocalMoveY(y, Beats(kSlideBeats)).Ease(Ease::InOutCubic);
}

void Section::SlideOut(bool instant) {
    slide.Kill();
    // An instant exit is a tween of length 0, so it too ends by deactivating `stuff`.
    slide =
        Tween(stuff).LocalMoveY(parkedY, instant ? 0 : Beats(kSlideBeats)).Ease(Ease::InOutCubic).OnComplete([this] {
            stuff->SetActive(false);
        });
}

Lanes Section::ReadLanes(bool lockInput) const {
    return lockInput ? Lanes{} : Owner().GetInParents<Mawaru>()->ReadLanes();
}

void Section::Grade(bool correct, float yOffset) { correct ? hud->Correct(yOffset) : hud->Wrong(yOffset); }

void Section::GradeCollecting(std::span<const Ref<Mawaru_Coin>> coins, const Chara& chara, float yOffset) {
    const bool complete = Mawaru_Coin::CountCollected(coins) == std::ssize(coins);
    Grade(complete && !chara.IsDead(), yOffset);
    // A death has been paid for already.
    if (!complete && !chara.IsDead()) PlayScreen::HurtPlayer();
}

Object& Section::ChooseLevel(const Object& levels) {
    // The children must stand in order of difficulty; the siblings are left as they are, not
    // switched off.
    Object& level = *levels.Children().at(DifficultyIndex());
    level.SetActive(true);
    return level;
}

}  // namespace vf
