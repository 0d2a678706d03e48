/*
 * Runs a small state machine that fades a card in, turns it over and fades it out. SetValue takes
 * the state from a story variable and prepares the image; OnUpdate then moves it on by frame time.
 * A flip leads by itself to the fade-out, and that to idle, where the named UI is hidden, while a
 * shown card stays up until the next SetValue.
 */
#include "story/hub/viewpoint_card_ui.h"

#include <cmath>
#include <utility>

#include "platform/base/numbers.h"
#include "platform/novel/novel.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

constexpr float kFadePerSecond = 4;

// Seconds into a flip. The card is edge-on halfway through its turn.
constexpr float kTurnStart = 0.5f;
constexpr float kTurnSeconds = 1;
constexpr float kFlipEnd = 2;

}  // namespace

void ViewpointCardUI::Describe(Schema<ViewpointCardUI>& s) {
    s.Field("cardSprites", &ViewpointCardUI::cardSprites);
    s.Field("card", &ViewpointCardUI::card);
    s.Field("CustomVariableName", &ViewpointCardUI::CustomVariableName);
    s.Field("targetSprite", &ViewpointCardUI::targetSprite);
    s.Field("flipTime", &ViewpointCardUI::flipTime);
    s.Field("animationState", &ViewpointCardUI::animationState);
    s.Property("CustomVariableValue", &ViewpointCardUI::CustomVariableValue);
    s.Operation("SetValue", &ViewpointCardUI::SetValue);
}

void ViewpointCardUI::OnWake() { card->SetEnabled(false); }

// The list must hold at least one sprite, since a missing, negative or too large index gives the
// last one.
const Sprite& ViewpointCardUI::FaceOf(std::string_view variable) const {
    const int index = Novel::Variables().Number(variable).value_or(-1);
    return index >= 0 && index < std::ssize(cardSprites) ? cardSprites[index] : cardSprites.back();
}

std::string ViewpointCardUI::CustomVariableValue() const { return Novel::Variables().Text(CustomVariableName); }

void ViewpointCardUI::SetValue() {
    const std::optional<int> status = ParseInt(CustomVariableValue());
    if (!status) return;
    const State former = std::exchange(animationState, State{*status});
    if (animationState == State::Shown) {
        card->SetEnabled(true);
        card->sprite = FaceOf("viewpoint");
        card->color = kWhite.WithAlpha(0);
    } else if (animationState == State::Flipping) {
        flipTime = 0;
        card->SetEnabled(true);
        // A card that was already up keeps its present face; one coming from idle starts with its
        // back.
        if (former == State::Idle) card->sprite = cardSprites.back();
        targetSprite = FaceOf("targetViewpoint");
        card->color = kWhite;
    }
}

void ViewpointCardUI::OnUpdate() {
    switch (animationState) {
        case State::Shown: return card->SetAlpha(MoveTowards(card->color.a, 1, kFadePerSecond * Time::Delta()));
        case State::Flipping: return Flip();
        case State::FadingOut: return FadeOut();
        case State::Idle: return;
    }
}

void ViewpointCardUI::Flip() {
    flipTime += Time::Delta();
    // Goes from 0 to 1 between 0.5 and 1.5 seconds. At 0.75 it is 0.25 and the card is half as
    // wide; at 1 it is 0.5 and the width 0, so the sprite changes unseen. The card then widens
    // again and rests until 2 seconds.
    const float turned = Clamp01((flipTime - kTurnStart) / kTurnSeconds);
    if (turned >= 0.5f) card->sprite = targetSprite;
    card->Owner().SetLocalScale(Vec2((std::cos(turned * 2 * kPi) + 1) / 2, 1));
    if (flipTime > kFlipEnd) animationState = State::FadingOut;
}

void ViewpointCardUI::FadeOut() {
    card->SetAlpha(MoveTowards(card->color.a, 0, kFadePerSecond * Time::Delta()));
    if (card->color.a > 0) return;
    // Leaving the state here makes HideUI run once for each fade, not on every later frame.
    animationState = State::Idle;
    Novel::HideUI("ViewpointCardUI");
}

}  // namespace vf
