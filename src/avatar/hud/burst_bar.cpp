/*
 * Draws the burst bar, with one animation handle for whichever coroutine is moving it. Fire opens
 * the frame, follows the timer or the fuse, and closes the frame again if another burst is held;
 * Gain does only that closing. ShowGain and StepRecharge hold back while an animation runs, since
 * they share its label and timer line. PickReadyLabel chooses the sprite that the ready state
 * draws.
 */
#include "avatar/hud/burst_bar.h"

#include <algorithm>
#include <string_view>

#include "avatar/animate.h"
#include "avatar/bursts/burst_rules.h"
#include "avatar/bursts/self_destruct.h"
#include "avatar/loadout.h"
#include "avatar/player_bursts.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// The length of each of the bar's movements.
constexpr float kMoveBeats = 0.5f;
constexpr float kLabelScale = 0.4f;
constexpr float kBracketClosedX = 1.15f, kBracketOpenX = 2.85f;
constexpr float kTimerHalfLength = 2.8f, kDrainPerSecond = 10;
// Hit 25 reaches 1.35 to each side of the middle, and hit 50 reaches 2.7.
constexpr float kRechargeHalfLengthPerHit = 2.7f / 50;
constexpr Color kRechargeColor{0.25f, 0.65f, 1, 0.3f};

/// The active label and the timer's colour of a character in use.
struct BurstStyle {
    std::string_view character;
    Color color;
};

/// In the order of the active labels. Anyone else shows Grace's label, with a white timer.
constexpr BurstStyle kBurstStyles[] = {{"Grace", {0, 1, 0.25f}},
                                       {"Sera", {0.25f, 0.65f, 1}},
                                       {"Zadadu", {1, 0.35f, 0.35f}},
                                       {"Hakuno", {0.8f, 0.8f, 0.8f}},
                                       {"Hitori", {0.4f, 0.4f, 0.4f}}};
constexpr size_t kEveryoneElsesLabel = 0;
constexpr Color kEveryoneElsesColor = kWhite;

/// Null for anyone without a style of their own.
const BurstStyle* StyleInUse() {
    for (const BurstStyle& style : kBurstStyles)
        if (loadout::PlaysAs(style.character)) return &style;
    return nullptr;
}

/// Full as the timer appears, one movement after the burst was fired. The twins' bursts have no end to count down to.
float TimerHalfLength() {
    if (loadout::OutfitIsOf("Zadadu") || loadout::OutfitIsOf("Hitori")) return kTimerHalfLength;
    const float beats = PlayerBursts::CharacterBurstBeats();
    // For a burst of 8 beats this is full at beat 0.5 and half, 1.4, at beat 4.25. The burst must
    // be longer than kMoveBeats, or the divisor is zero or negative.
    return std::max((beats - PlayerBursts::BeatsSinceBurst()) / (beats - kMoveBeats), 0.f) * kTimerHalfLength;
}

}  // namespace

void BurstBar::Describe(Schema<BurstBar>& s) {
    s.Field("label", &BurstBar::label);
    s.Field("glow", &BurstBar::glow);
    s.Field("left", &BurstBar::left);
    s.Field("right", &BurstBar::right);
    s.Field("timer", &BurstBar::timer);
    s.Field("selfDestruct", &BurstBar::selfDestruct);
    s.Field("readySprite", &BurstBar::readySprite);
    s.Field("breakSprite", &BurstBar::breakSprite);
    s.Field("selfDestructSprite", &BurstBar::selfDestructSprite);
    s.Field("burstActiveSprites", &BurstBar::burstActiveSprites);
}

void BurstBar::PickReadyLabel() {
    // Compared before burstOKSprite changes, because only the old sprite tells whether the ready
    // label is showing. An active label in mid-burst is left alone.
    const bool onShow = label->sprite == burstOKSprite;
    burstOKSprite = GameState::IsChallenge("Break") ? breakSprite.Get()
                    : BurstSelfDestructs()          ? selfDestructSprite.Get()
                                                    : readySprite.Get();
    if (onShow) label->sprite = burstOKSprite;
}

void BurstBar::ShowAtOnce() {
    // Stopped first, or the running animation would draw over this on a later frame.
    animation.Stop();
    if (PlayerBursts::heldBursts > 0)
        DrawReady(1);
    else
        HideFrame();
}

void BurstBar::ShowFired(bool selfDestructs) { animation = Restart(animation, Fire(selfDestructs)); }

void BurstBar::ShowGain() {
    // A running Fire checks heldBursts at its end and plays Gain itself, so a second animation
    // here would fight over the bar.
    if (!animation.IsRunning()) animation = Start(Gain());
}

void BurstBar::StepRecharge() {
    // Each call shows at most one more hit, so a charge that jumps from 3 to 6 takes three calls
    // to catch up.
    if (lastUpdatedNoviBar >= PlayerBursts::noviCharge || PlayerBursts::heldBursts > 0 || animation.IsRunning()) return;
    DrawTimer(static_cast<float>(++lastUpdatedNoviBar) * kRechargeHalfLengthPerHit, kRechargeColor);
}

Routine BurstBar::Fire(bool selfDestructs) {
    timer->SetAlpha(0);
    co_await AnimateBeats(kMoveBeats, [this](float t) { DrawReady(1 - t); });
    HideFrame();

    const BurstStyle* style = StyleInUse();
    // The pointer difference is the style's index, 3 for Hakuno, so burstActiveSprites and
    // kBurstStyles must keep the same order.
    label->sprite = burstActiveSprites[style ? style - kBurstStyles : kEveryoneElsesLabel].Get();
    // The fuse burns inside this animation, so stopping the animation, as ShowAtOnce does, also
    // calls off the blast.
    if (selfDestructs)
        co_await selfDestruct->BurnFuse([this] { ScrambleLabel(); });
    else
        co_await RunTimer(style ? style->color : kEveryoneElsesColor);

    // Also restores the label's width, which ScrambleLabel leaves at a random value.
    SetLabelHeight(0);
    if (PlayerBursts::heldBursts > 0) co_await Gain();
}

Routine BurstBar::RunTimer(Color color) {
    // Kept outside the loops so that the drain below starts from the last length drawn, wherever
    // the burst ended.
    float halfLength = 0;
    co_await AnimateBeats(kMoveBeats, [&](float t) {
        SetLabelHeight(t);
        DrawTimer(halfLength = TimerHalfLength(), color.WithAlpha(t));
    });
    while (PlayerBursts::characterBurst) {
        DrawTimer(halfLength = TimerHalfLength(), color);
        co_await NextFrame();
    }
    // Drains at a steady speed rather than in a fixed time: a leftover of 1.4 takes 0.14 seconds,
    // and a timer that ran out takes next to none.
    co_await AnimateSeconds(halfLength / kDrainPerSecond, [&](float t) { DrawTimer(halfLength * (1 - t), color); });
    co_await AnimateBeats(kMoveBeats, [this](float t) { SetLabelHeight(1 - t); });
}

Routine BurstBar::Gain() {
    // Clears what StepRecharge drew, as the recharge uses the same line as the timer.
    timer->SetAlpha(0);
    co_await AnimateBeats(kMoveBeats, [this](float t) { DrawReady(t); });
}

void BurstBar::DrawReady(float closed) {
    // Set on every draw, so the label changes back from an active sprite as the bar closes.
    label->sprite = burstOKSprite;
    SetLabelHeight(closed);
    glow->SetAlpha(closed);
    glow->Owner().SetLocalScale({Lerp(1.f, kLabelScale, closed), kLabelScale});
    // Halfway, the brackets stand 2 units to either side.
    const Vec2 bracket{Lerp(kBracketOpenX, kBracketClosedX, closed), 0};
    left->SetLocalPosition(-bracket);
    right->SetLocalPosition(bracket);
    left->SetActive(true);
    right->SetActive(true);
}

void BurstBar::HideFrame() {
    SetLabelHeight(0);
    glow->SetAlpha(0);
    left->SetActive(false);
    right->SetActive(false);
}

void BurstBar::SetLabelHeight(float share) { label->Owner().SetLocalScale({kLabelScale, kLabelScale * share}); }

void BurstBar::DrawTimer(float halfLength, Color color) {
    timer->points = {{-halfLength, 0}, {halfLength, 0}};
    timer->color = color;
}

void BurstBar::ScrambleLabel() {
    label->sprite = Random::Pick(burstActiveSprites).Get();
    label->Owner().SetLocalScale({Random::Float(0.3f, 0.7f), Random::Float(0.1f, 0.5f)});
}

}  // namespace vf
