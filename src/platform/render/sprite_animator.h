#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/event.h"

namespace vf {

/// Flips the `SpriteRenderer` or `Image` on its object through named runs of frames.
class SpriteAnimator final : public Component {
public:
    struct Clip {
        static void Describe(Schema<Clip>& s);

        Frames frames;
        float fps = 12;
        bool loop = true;
    };

    static void Describe(Schema<SpriteAnimator>& s);

    /// From its first frame. The first clip plays whenever the animator is enabled with none playing.
    void Play(const std::string& clip);

    OrderedMap<std::string, Clip> clips;
    float speed = 1;
    bool unscaled = false;
    /// A clip that does not loop has shown its last frame, and stays on it.
    Event<> onFinished;

private:
    void OnEnable() override;
    void OnDisable() override { playing = nullptr; }
    void OnUpdate() override;
    void ShowFrame();

    const Clip* playing = nullptr;
    float elapsed = 0;
};

}  // namespace vf
