/*
 * Times one fixed physics step with 500 bullet colliders placed round two avatar colliders, all of
 * them set up before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "platform/physics/physics.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// A spiral of bullets round the avatar's two colliders.
void PhysicsStepWithBullets(benchmark::State& state) {
    Object& field = Object::Create("Field");
    for (const char* tag : {"Player", "GrazeArea"}) {
        Object& avatar = Object::Create(tag, field);
        avatar.tag = tag;
        avatar.Add<CircleCollider>();
    }
    for (int i = 0; i < state.range(0); ++i) {
        Object& bullet = Object::Create("Bullet", field);
        // The radius grows by 0.01 a bullet, from 0.8 for the first to 5.79 for the last of 500.
        bullet.SetPosition(Direction(i * 23.f) * (0.8f + i * 0.01f));
        // The first two tags are those given to the avatars above.
        bullet.Add<CircleCollider>().against = {"Player", "GrazeArea", "NoviFire"};
    }
    for ([[maybe_unused]] auto iteration : state) Physics::Step(Time::kFixedStep);
    field.Destroy();
}

BENCHMARK(PhysicsStepWithBullets)->Arg(500);

}  // namespace
}  // namespace vf
