#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace vf {

class Image;
class ParticleSystem;

/// The fill of a level bar, on an `Image` whose size in the scene is that of a full bar.
class EXPBar final : public Component {
public:
    static void Describe(Schema<EXPBar>& s);

    void setFillRatio(float newFill);
    /// Above 1 the bar fills, empties and fills again for each whole level. It gets there within a second.
    void setTargetFillRatio(float newFill);

    bool animating = false;  ///< It waits for this before it moves.
    bool levelUp = false;    ///< It celebrates when it starts to move.

private:
    void OnWake() override;
    void OnUpdate() override;
    void Show(float share);

    int barType = 0;  ///< 1 takes the colour of the character in use, 2 that of the folder.
    Ref<ParticleSystem> particles;

    Ref<Image> image;
    Vec2 baseSizeDelta{0};
    float fillRatio = 0, targetFillRatio = 0, fillSpeed = 0;
    bool playFeedbacks = false;
};

}  // namespace vf
