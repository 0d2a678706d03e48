/*
 * Simulates particles step by step and draws each as a sprite. Play resets the clock and emits the
 * burst; from then on each update runs Simulate, which emits at the rate, moves the particles and
 * removes those that are too old. Draw leaves the particles as they are and works out size, tint
 * and fade from age over lifetime.
 */
#include "platform/render/particle_system.h"

#include "platform/base/random.h"
#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

float Within(Vec2 range) { return Random::Float(range.x, range.y); }

/// A range that is one value draws nothing from the random source, which seeded runs share.
float AtMostOnce(Vec2 range) { return range.x == range.y ? range.x : Within(range); }

}  // namespace

void ParticleSystem::Describe(Schema<ParticleSystem>& s) {
    s.Base<Renderer>();
    s.Field("sprite", &ParticleSystem::sprite);
    s.Field("playOnEnable", &ParticleSystem::playOnEnable);
    s.Field("prewarm", &ParticleSystem::prewarm);
    s.Field("worldSpace", &ParticleSystem::worldSpace);
    s.Field("unscaled", &ParticleSystem::unscaled);
    s.Field("burst", &ParticleSystem::burst);
    s.Field("rate", &ParticleSystem::rate);
    s.Field("duration", &ParticleSystem::duration);
    s.Field("area", &ParticleSystem::area);
    s.Field("radius", &ParticleSystem::radius);
    s.Field("lifetime", &ParticleSystem::lifetime);
    s.Field("speed", &ParticleSystem::speed);
    s.Field("angle", &ParticleSystem::angle);
    s.Field("size", &ParticleSystem::size);
    s.Field("spin", &ParticleSystem::spin);
    s.Field("arcSpeed", &ParticleSystem::arcSpeed);
    s.Field("aligned", &ParticleSystem::aligned);
    s.Field("gravity", &ParticleSystem::gravity);
    s.Field("drag", &ParticleSystem::drag);
    s.Field("endScale", &ParticleSystem::endScale);
    s.Field("fadeIn", &ParticleSystem::fadeIn);
    s.Field("startTint", &ParticleSystem::startTint);
    s.Field("endTint", &ParticleSystem::endTint);
    s.Field("opacity", &ParticleSystem::opacity);
    s.Property("count", [](ParticleSystem& system) { return static_cast<int>(system.particles.size()); });
    s.Operation("Play", &ParticleSystem::Play);
    s.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Play() {
    constexpr int kPrewarmSteps = 40;
    // With no rate there is just the burst, and the system does not count as playing even while
    // those particles live. Particles left from an earlier Play stay.
    playing = rate > 0;
    elapsed = owed = 0;
    Emit(burst);
    // With a longest lifetime of 2 this takes 40 steps of 0.05 seconds. The steps count towards
    // the duration as well.
    for (int i = 0; prewarm && i < kPrewarmSteps; ++i) Simulate(lifetime.y / kPrewarmSteps);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && IsLive(); ++i) {
        const float heading = arc + Within(angle);
        const Vec2 place{Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f)};
        // The initialisers run in the order written, and each may draw from the shared random
        // source. Reordering them, or adding a draw, changes what a seeded run produces from here
        // on.
        particles.push_back({.position = place * area + Direction(heading) * radius,
                             .velocity = Direction(heading) * Within(speed),
                             .anchor = Owner().Position(),
                             .rotation = aligned           ? heading
                                         : spin == Vec2(0) ? 0
                                                           : Random::Float(0, 360),
                             .spin = Within(spin),
                             .size = Within(size),
                             .age = 0,
                             .lifetime = Within(lifetime),
                             .opacity = AtMostOnce(opacity)});
    }
}

void ParticleSystem::OnUpdate() { Simulate(unscaled ? Time::UnscaledDelta() : Time::Delta()); }

void ParticleSystem::Simulate(float seconds) {
    if (playing) {
        arc = Repeat(arc + 360 * arcSpeed * seconds, 360);
        // The fraction of a particle is carried over. At a rate of 50 and steps of 0.016 seconds,
        // the first step owes 0.8 and emits none; the second owes 1.6, emits one and keeps 0.6.
        owed += rate * seconds;
        Emit(static_cast<int>(owed));
        owed -= std::floor(owed);
        elapsed += seconds;
        // Tested after emitting, so the step that reaches the duration still emits in full.
        playing = duration <= 0 || elapsed < duration;
    }
    // Held at zero, as a long step would otherwise turn the velocity round: a drag of 30 over 0.05
    // seconds gives -0.5.
    const float slowing = std::max(0.f, 1 - drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Those left are younger than their lifetime, which keeps `t` in Draw below 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Draw(DrawList& list) {
    // One unit wide, with the height following the sprite's proportions, so a particle's size is
    // its width.
    const Rect shape = Rect::Around({1, sprite ? sprite->size.y / sprite->size.x : 1});
    Affine toWorld = Owner().ToWorld();
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.lifetime;
        Color tint = color * Lerp(startTint, endTint, t);
        tint.a *= particle.opacity;
        // No division by zero here: `t` is not negative, so being below `fadeIn` means that is
        // above zero. At `t` 0.05 with a `fadeIn` of 0.2 the alpha is a quarter.
        if (t < fadeIn) tint.a *= t / fadeIn;
        // Only the origin is put back to where the object stood at the birth; its present rotation
        // and scale still apply.
        if (worldSpace) toWorld.origin = particle.anchor;
        const Vec2 scale(particle.size * Lerp(1.f, endScale, t));
        list.AddSprite(sprite, toWorld * Affine::From(particle.position, particle.rotation, scale), shape, tint);
    }
}

}  // namespace vf
