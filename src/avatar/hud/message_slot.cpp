/*
 * Fades one sprite at a time in and out over an optional backdrop. The public calls pick the
 * sprite and duration, and Show puts them on the two renderers and starts Fade. `showing` holds
 * the running fade, so a new message restarts it instead of adding a second that would fight over
 * the same alpha.
 */
#include "avatar/hud/message_slot.h"

#include <algorithm>
#include <utility>

#include "avatar/animate.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kExclamationSeconds = 0.5f;
// As shares of a message's time.
constexpr float kFadeIn = 0.1f, kFadeOut = 0.4f, kBackdropGrowth = 0.25f;
constexpr float kBackdropScale = 0.5f;

}  // namespace

void MessageSlot::Describe(Schema<MessageSlot>& s) {
    s.Field("message", &MessageSlot::message);
    s.Field("background", &MessageSlot::background);
    s.Field("countSprites", &MessageSlot::countSprites);
    s.Field("damageTakenSprite", &MessageSlot::damageTakenSprite);
    s.Field("clearSprite", &MessageSlot::clearSprite);
    s.Field("silverSprite", &MessageSlot::silverSprite);
    s.Field("goldSprite", &MessageSlot::goldSprite);
    s.Field("silverBackground", &MessageSlot::silverBackground);
    s.Field("goldBackground", &MessageSlot::goldBackground);
}

void MessageSlot::ShowCountdown(int digit) {
    // A beat lasts 60 / BPM seconds, so 0.5 at 120 BPM. A digit without a sprite leaves the
    // current message running.
    if (digit >= 0 && digit < std::ssize(countSprites)) Show(countSprites[digit], 60 / GameState::CurrentBPM);
}

void MessageSlot::ShowVerseClear(Star star) {
    if (star == Star::GOLD)
        Show(goldSprite.Get(), kExclamationSeconds, goldBackground);
    else if (star == Star::SILVER)
        Show(silverSprite.Get(), kExclamationSeconds, silverBackground);
    else
        Show(clearSprite.Get(), kExclamationSeconds);
}

void MessageSlot::ShowDamage() { Show(damageTakenSprite.Get(), kExclamationSeconds); }

void MessageSlot::Show(Sprite sprite, float seconds, Sprite backdrop) {
    message->sprite = std::move(sprite);
    message->SetEnabled(true);
    if (backdrop) {
        background->sprite = backdrop;
        background->SetEnabled(true);
    }
    // The backdrop is tested again here, so it was copied above, not moved.
    showing = Restart(showing, Fade(seconds, static_cast<bool>(backdrop)));
}

Routine MessageSlot::Fade(float seconds, bool withBackdrop) {
    co_await AnimateSeconds(seconds, [this, withBackdrop](float t) {
        // The smallest of the three ramps wins: at t = 0.05 alpha is 0.5, from 0.1 to 0.6 it is 1,
        // and at 0.8 it is back to 0.5.
        const float alpha = std::min({t / kFadeIn, 1.f, (1 - t) / kFadeOut});
        message->SetAlpha(alpha);
        if (!withBackdrop) return;
        background->SetAlpha(alpha);
        // The backdrop grows from nothing to half size in the first quarter, then keeps that size
        // while it fades.
        background->Owner().SetLocalScale(kBackdropScale * Clamp01(t / kBackdropGrowth));
    });
    message->SetEnabled(false);
    background->SetEnabled(false);
}

}  // namespace vf
