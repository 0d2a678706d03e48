#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vf {

class SpriteRenderer;

/// A spinning ring that swells round the dock near each of the chart's pump notes, to call a finger to the avatar.
class TinyPump final : public Component {
public:
    static void Describe(Schema<TinyPump>& s);

    void resetPumps();

    /// Of the pump notes, in order.
    std::vector<float> beats;

private:
    void OnStart() override { resetPumps(); }
    void OnUpdate() override;
    void WatchBeats();
    void SetScale(float scale);

    Ref<SpriteRenderer> spinny;
    float rotationSpeed = -45;  ///< Degrees a beat.
    float nextBeat = 0;         ///< Of the next look at `beats`.
    int beatIndex = 0;
    bool fading = true;
};

}  // namespace vf
