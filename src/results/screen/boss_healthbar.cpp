/*
 * Fills in one verse's row and animates its bar. Show sets the texts, icons and colours at once
 * and starts the rolling percentage, then leaves a delay, a target and a speed for OnUpdate, which
 * waits the delay out and grows the fill frame by frame until it meets the target.
 */
#include "results/screen/boss_healthbar.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "progress/widgets/badges.h"
#include "results/screen/rolling_text.h"

namespace vf {
namespace {

constexpr float kFirstDelay = 0.1f, kDelayPerVerse = 0.25f;
constexpr float kLeastSpeed = 0.5f;

}  // namespace

void BossHealthbar::Describe(Schema<BossHealthbar>& s) {
    s.Field("HealthbarBack", &BossHealthbar::HealthbarBack);
    s.Field("Healthbar", &BossHealthbar::Healthbar);
    s.Field("HealthbarGlow", &BossHealthbar::HealthbarGlow);
    s.Field("VerseText", &BossHealthbar::VerseText);
    s.Field("HealthText", &BossHealthbar::HealthText);
    s.Field("redHealth", &BossHealthbar::redHealth);
    s.Field("greenHealth", &BossHealthbar::greenHealth);
    s.Field("Verse", &BossHealthbar::Verse);
    s.Field("fillRatio", &BossHealthbar::fillRatio);
    s.Field("fillSpeed", &BossHealthbar::fillSpeed);
    s.Field("delayTime", &BossHealthbar::delayTime);
    s.Field("animating", &BossHealthbar::animating);
}

void BossHealthbar::Show(int verse, const VersePlay& play, Star previousStar) {
    Verse = verse;
    VerseText->SetText(fmt::format("V{}", Verse + 1));
    Get<Image>("CurrentIcon")->sprite = StarSprite(play.star);
    Get<Image>("PrevIcon")->sprite = StarSprite(previousStar);

    const float overflow = play.Overflow();
    // An overflow of exactly 0, a boss just emptied, counts as green.
    const Color color = overflow >= 0 ? greenHealth : redHealth;
    for (const Ref<Image>& part : {HealthbarBack, Healthbar, HealthbarGlow})
        part->color = color.WithAlpha(part->color.a);
    HealthText->color = color;
    Start(RollingText(0, HealthText, PercentDigits(overflow), SignOf(overflow), "%"));

    // Rows start one after another: verse index 2 waits 0.1 + 0.25 * 2 = 0.6 seconds.
    delayTime = kFirstDelay + kDelayPerVerse * static_cast<float>(Verse);
    // The bar holds one full health at most. An overflow of 1.8 fills it to 1 in a second; -0.3
    // fills it to 0.3 at the least speed, 0.5, in 0.6 seconds.
    targetRatio = std::min(std::abs(overflow), 1.f);
    fillSpeed = std::max(kLeastSpeed, targetRatio);
    Healthbar->fill = fillRatio = 0;
}

void BossHealthbar::OnUpdate() {
    if (delayTime >= 0)
        delayTime -= Time::Delta();
    else if (animating)
        Healthbar->fill = fillRatio = std::min(fillRatio + fillSpeed * Time::Delta(), targetRatio);
}

}  // namespace vf
