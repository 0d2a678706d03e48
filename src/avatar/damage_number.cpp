/*
 * Tosses up a number that counts to the damage dealt and fades. Activate sets the target and
 * throws the body, OnUpdate counts and fades, and once the text is invisible Deactivate parks the
 * object. The active flag then tells the pool that it can be used again.
 */
#include "avatar/damage_number.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr Vec2 kParkingPlace{100, 100};
constexpr float kScatter = 0.2f;
constexpr float kWeakestPush = 20, kStrongestPush = 40;
constexpr float kCountsPerSecond = 3;
/// It lingers at first, and then goes quickly.
constexpr float kSlowFade = 0.3f, kExtraFade = 1.5f, kLingerAlpha = 0.9f;
constexpr float kExtendedFadeSpeed = 0.4f, kExtendedScale = 1.2f;
/// A hit that comes close to this is rounded to it and earns a title.
constexpr float kLuckyDamage = 12345, kLuckyMargin = 26;

float ScaleFor(float damage, bool extended) {
    // Size follows damage between 100 and 200 only: 150 gives 1.2 to 1.5, and 1.2 times that when
    // extended.
    return Random::Float(0.8f, 1) * std::clamp(damage / 100, 1.f, 2.f) * (extended ? kExtendedScale : 1);
}

Vec2 RandomPush() {
    const float side = Random::Float() <= 0.5f ? 1 : -1;
    return {side * Random::Float(kWeakestPush, kStrongestPush), Random::Float(kWeakestPush, kStrongestPush)};
}

}  // namespace

void DamageNumber::Describe(Schema<DamageNumber>& s) {
    s.Field("text", &DamageNumber::text);
    s.Field("body", &DamageNumber::body);
    s.Field("active", &DamageNumber::active);
    s.Field("maxDamage", &DamageNumber::maxDamage);
    s.Field("tempDamage", &DamageNumber::tempDamage);
    s.Field("activeDuration", &DamageNumber::activeDuration);
    s.Field("fadeSpeed", &DamageNumber::fadeSpeed);
    s.Operation("Activate", &DamageNumber::Activate);
    s.Operation("Deactivate", &DamageNumber::Deactivate);
}

void DamageNumber::Activate(Vec2 position, float damage, bool extended) {
    active = true;
    fadeSpeed = extended ? kExtendedFadeSpeed : 1;
    Owner().SetPosition(position + Vec2{Random::Float(-kScatter, kScatter), Random::Float(-kScatter, kScatter)});
    Owner().SetLocalScale(ScaleFor(damage, extended));
    // Deactivate leaves the body kinematic, and forces don't move a kinematic body, so this must
    // come before the push.
    body->kinematic = false;
    body->AddForce(RandomPush());

    maxDamage = damage;
    // The margin is exclusive: 12320 is 25 away and counts, 12319 is 26 away and doesn't.
    if (std::abs(damage - kLuckyDamage) < kLuckyMargin) {
        maxDamage = kLuckyDamage;
        Wardrobe::unlockTitle("12345");
    }
    // tempDamage is not reset here. It is 0 after Deactivate, but a number reused while showing
    // keeps its old count, which OnUpdate pulls down if the new damage is smaller.
    ShowCount();
    text->SetAlpha(1);
}

void DamageNumber::Deactivate() {
    active = false;
    activeDuration = maxDamage = tempDamage = 0;
    Owner().SetPosition(kParkingPlace);
    // Without this the next toss would start with the speed of the last one.
    body->velocity = Vec2(0);
    body->kinematic = true;
    text->SetAlpha(0);
    text->SetText("");
}

void DamageNumber::OnUpdate() {
    if (!active) return;
    activeDuration += Time::Delta();
    // The pace grows with the damage, so a count from zero takes a third of a second whatever its
    // size: 300 rises by 900 a second.
    tempDamage = std::min(tempDamage + maxDamage * Time::Delta() * kCountsPerSecond, maxDamage);
    ShowCount();

    float& alpha = text->color.a;
    alpha -= kSlowFade * Time::Delta() * fadeSpeed;
    // At normal speed the first tenth of alpha takes a third of a second and the rest half a
    // second; an extended number takes about 2.1 seconds in all.
    if (alpha < kLingerAlpha) alpha -= kExtraFade * Time::Delta() * fadeSpeed;
    if (alpha <= 0) Deactivate();
}

void DamageNumber::ShowCount() { text->SetText(std::to_string(CeilToInt(tempDamage))); }

}  // namespace vf
