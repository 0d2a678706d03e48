#pragma once

#include "platform/scene/component.h"

namespace vf {

class SpriteRenderer;

/// A harmless marker that a pattern places: a warning sign, or one of the tutorial's pointers.
class SpawnGO final : public Component {
public:
    static void Describe(Schema<SpawnGO>& s);

    void Spawn() { Show(true); }
    void Deactivate() { Show(false); }

    bool active = false;
    /// Units a second, and degrees.
    float speed = 0, angle = 0;

private:
    void OnWake() override;
    void OnUpdate() override;
    void Show(bool shown);

    Ref<SpriteRenderer> renderer;
};

}  // namespace vf
