/*
 * Draws life as a four-cornered mesh whose right edge slides to its new place in a tenth of a
 * second, while the separator jumps there at once. Slide adds an entry to the list, and OnUpdate
 * advances and draws the entries until their clocks run out.
 */
#include "avatar/hud/health_bar.h"

#include "avatar/player_vitals.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr Vec2 kTopLeft{-1.58f, 0.055f}, kBottomLeft{-1.47f, -0.055f};
constexpr float kLength = 3.3f;
constexpr float kSeparatorStart = -1.5f, kSeparatorEnd = 1.75f, kSeparatorLead = 0.02f;
constexpr float kSlideSeconds = 0.1f;

float ShareOf(int life) { return static_cast<float>(life) / PlayerVitals::maxLife; }

}  // namespace

void HealthBar::Describe(Schema<HealthBar>& s) {
    s.Field("health", &HealthBar::health);
    s.Field("separator", &HealthBar::separator);
}

void HealthBar::Slide(int previousLife, int life) {
    LifeSlide& slide = slides.emplace_back(LifeSlide{.from = ShareOf(previousLife), .to = ShareOf(life)});
    separator->Owner().SetLocalPosition(
        Vec2(Lerp(kSeparatorStart, kSeparatorEnd, Clamp01(slide.to + kSeparatorLead)), 0));
    slide.clock.Start(kSlideSeconds);
    Draw(slide.from);
}

void HealthBar::OnUpdate() {
    // Slides may overlap. Each one draws over the one before, so the newest decides what the frame
    // shows.
    for (LifeSlide& slide : slides) {
        slide.clock.Advance(Time::Delta());
        Draw(Lerp(slide.from, slide.to, slide.clock.Progress()));
    }
    // Removed after drawing, so a slide whose clock has just run out still draws once more.
    std::erase_if(slides, [](const LifeSlide& slide) { return !slide.clock.IsRunning(); });
}

void HealthBar::Pulse(float brightness) { separator->SetAlpha(Lerp(0.25f, 1.f, brightness)); }

void HealthBar::Draw(float share) {
    const Vec2 length{kLength * Clamp01(share), 0};
    // The left corners differ in x, and adding the same length to both keeps the right edge
    // parallel to the slanted left one.
    health->vertices = {kTopLeft, kBottomLeft, kBottomLeft + length, kTopLeft + length};
}

}  // namespace vf
