/*
 * Runs the one Box2D world that all rigid bodies share. A step lets each `SimulatedBody` copy its
 * component's state in, advances the world, and lets each copy the result out. While the world
 * advances, `PreSolve` decides which contacts push and records their pairs for `HaveCollided`.
 */
#include "platform/physics/dynamics.h"

#include <list>
#include <set>
#include <utility>

#include <box2d/box2d.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulated_body.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

using SerialPair = std::pair<uint64_t, uint64_t>;

// The smaller serial comes first, so 7 and 3 give the same pair, {3, 7}, as 3 and 7.
SerialPair PairOf(const Collider& a, const Collider& b) { return std::minmax({a.Serial(), b.Serial()}); }

struct Simulation final : b2ContactListener {
    Simulation() {
        world.SetContactListener(this);
        world.SetAllowSleeping(false);
    }

    // Box2D calls this in each step for touching fixtures, and disabling a contact holds for that
    // step only, so the answer is given anew each time. Both colliders must accept the other's
    // tag.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Collider& a = SimulatedBody::ColliderOf(*contact->GetFixtureA());
        const Collider& b = SimulatedBody::ColliderOf(*contact->GetFixtureB());
        const bool collides = a.Meets(b.Tag()) && b.Meets(a.Tag()) && !a.Ignores(b);
        contact->SetEnabled(collides);
        if (collides) collisions.insert(PairOf(a, b));
    }

    // Declared before the bodies and so destroyed after them, since their destructors still use
    // the world.
    b2World world{{RigidBody::kGravity.x, RigidBody::kGravity.y}};
    std::list<SimulatedBody> bodies;
    std::set<SerialPair> collisions;
    long frameOfCollisions = 0;
};

Simulation& Current() {
    static Simulation simulation;
    return simulation;
}

}  // namespace

void Dynamics::Add(RigidBody& body) { Current().bodies.emplace_back(Current().world, body); }

void Dynamics::Remove(const RigidBody& body) {
    Current().bodies.remove_if([&](const SimulatedBody& each) { return each.Simulates(body); });
}

void Dynamics::Step(float seconds) {
    Simulation& simulation = Current();
    // Pairs add up over all steps of a frame and are dropped at the first step of a later one.
    // This comes before the early return, so old pairs go even when no body is left.
    if (std::exchange(simulation.frameOfCollisions, Time::Frame()) != Time::Frame()) simulation.collisions.clear();
    if (simulation.bodies.empty()) return;
    for (SimulatedBody& body : simulation.bodies) body.BeforeStep(seconds);
    simulation.world.Step(seconds, kVelocityIterations, kPositionIterations);
    for (SimulatedBody& body : simulation.bodies) body.AfterStep();
}

bool Dynamics::HaveCollided(const Collider& a, const Collider& b) {
    return Current().collisions.contains(PairOf(a, b));
}

}  // namespace vf
