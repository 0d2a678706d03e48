#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "results/rules/grading.h"

namespace vf {

class Image;
class Label;

/// The results' row for one verse: its stars, and how much of the boss's health was left or dealt beyond zero.
class BossHealthbar final : public Component {
public:
    static void Describe(Schema<BossHealthbar>& s);

    void Show(int verse, const VersePlay& play, Star previousStar);

private:
    void OnUpdate() override;

    Ref<Image> HealthbarBack, Healthbar, HealthbarGlow;
    Ref<Label> VerseText, HealthText;
    Color redHealth, greenHealth;

    int Verse = 0;
    float delayTime = 0;
    float fillRatio = 0, targetRatio = 0, fillSpeed = 0;
    bool animating = true;
};

}  // namespace vf
