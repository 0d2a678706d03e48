#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace vf {

/// Short-lived copies of a sprite. Lengths are in the object's units, and each `Vec2` range is a least and a most.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& s);

    /// Emits the burst, and then at the rate until it is stopped or its duration is over.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return playing; }

    void Draw(DrawList& list) override;

    Sprite sprite;
    bool playOnEnable = true;
    /// Starts as if it had been playing for a lifetime.
    bool prewarm = false;
    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    bool unscaled = false;
    int burst = 0;
    /// Particles a second, and for how many seconds (0 for ever).
    float rate = 0, duration = 0;

    /// They are born in a box of this size, `radius` away along their heading.
    Vec2 area{0};
    float radius = 0;
    Vec2 lifetime{1}, speed{0}, angle{0, 360}, size{0.2f}, spin{0};
    /// Turns a second at which the range of headings goes round while it plays.
    float arcSpeed = 0;
    /// Turns each to its heading instead of at random.
    bool aligned = false;
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;

    /// Over a particle's life its size and `color` are multiplied by these, from 1, after fading in over `fadeIn` of
    /// it.
    float endScale = 1, fadeIn = 0;
    Color startTint, endTint{1, 1, 1, 0};
    /// Each particle is born with an opacity within this range, so that `color` blends between two alphas.
    Vec2 opacity{1};

private:
    struct Particle {
        Vec2 position, velocity, anchor;
        float rotation, spin, size, age, lifetime, opacity;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnUpdate() override;
    void Simulate(float seconds);

    std::vector<Particle> particles;
    bool playing = false;
    float elapsed = 0, owed = 0, arc = 0;
};

}  // namespace vf
