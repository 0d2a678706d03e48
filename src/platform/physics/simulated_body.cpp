/*
 * Mirrors one `RigidBody` in a Box2D body. `BeforeStep` remakes the fixtures if anything they
 * depend on has changed, then copies the object's placement and the component's motion in;
 * `AfterStep` copies the results out. The object and component hold the state between steps, so a
 * change made there counts from the next step on. The two calls must come in pairs, because the
 * second compares with the start that the first has noted.
 */
#include "platform/physics/simulated_body.h"

#include <algorithm>
#include <utility>

#include <box2d/box2d.h>

namespace vf {
namespace {

/// Box2D cannot make a polygon of corners closer than this, which a scale tweened from 0 produces.
constexpr float kThinnestSolid = 4 * b2_linearSlop;
// Box2D replaces a mass of 0 by 1, so tiny masses are raised to this instead.
constexpr float kLightestMass = 1e-4f;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

b2Body* CreateBody(b2World& world) {
    const b2BodyDef definition;
    return world.CreateBody(&definition);
}

}  // namespace

SimulatedBody::SimulatedBody(b2World& world, RigidBody& source) : source(source), body(CreateBody(world)) {}

SimulatedBody::~SimulatedBody() { body->GetWorld()->DestroyBody(body); }

const Collider& SimulatedBody::ColliderOf(b2Fixture& fixture) {
    // Box2D keeps user data as an integer, so the pointer put there comes back through one.
    return *reinterpret_cast<const Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void SimulatedBody::BeforeStep(float seconds) {
    // Fixtures are kept while nothing differs, since destroying them would also end their contacts
    // in Box2D.
    if (Build wanted = WantedBuild(); wanted != build) {
        build = std::move(wanted);
        Rebuild();
    }
    start = source.Owner().Position();
    startAngle = source.Owner().Rotation() * kRadiansPerDegree;
    body->SetTransform(ToBox2d(start), startAngle);
    // A move becomes the velocity that covers the way in one step: from x = 1 to x = 1.5 in 0.02
    // seconds is 25 units a second.
    body->SetLinearVelocity(ToBox2d(source.destination ? (*source.destination - start) / seconds : source.velocity));
    body->SetAngularVelocity(source.spin * kRadiansPerDegree);
    body->SetGravityScale(source.gravityScale);
    body->SetLinearDamping(source.drag);
    // Taking the force out resets it to 0, so a push acts in one step only.
    body->ApplyForceToCenter(ToBox2d(std::exchange(source.force, Vec2(0))), true);
}

void SimulatedBody::AfterStep() {
    // After a move the object is put exactly at its destination, wherever the solver left the
    // body.
    const Vec2 end = source.destination.value_or(FromBox2d(body->GetPosition()));
    if (end != start) source.Owner().SetPosition(end);
    // Only a real turn is written back, so converting between degrees and radians cannot make a
    // resting object's rotation drift.
    if (body->GetAngle() != startAngle) source.Owner().SetRotation(body->GetAngle() * kDegreesPerRadian);
    // The velocity of a move served that step alone; the component then keeps the one it had
    // before.
    if (!std::exchange(source.destination, std::nullopt)) source.velocity = FromBox2d(body->GetLinearVelocity());
    source.spin = body->GetAngularVelocity() * kDegreesPerRadian;
}

SimulatedBody::Build SimulatedBody::WantedBuild() const {
    Build wanted{{}, std::max(source.mass, kLightestMass), source.kinematic, source.fixedRotation};
    // The shapes take in the scale only. Position and rotation reach the body through its
    // transform, so moving or turning the object does not cause a rebuild.
    const Affine scaling = Affine::From({0, 0}, 0, source.Owner().Scale());
    for (const auto& component : source.Owner().Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->solid || !collider->IsLive()) continue;
        const CollisionShape shape = collider->ShapeUnder(scaling);
        const Vec2 size = shape.Bounds().Size();
        if (std::min(size.x, size.y) >= kThinnestSolid)
            wanted.solids.push_back({collider, shape, collider->bounce, collider->friction});
    }
    return wanted;
}

void SimulatedBody::Rebuild() {
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
    body->SetType(build.kinematic ? b2_kinematicBody : b2_dynamicBody);
    body->SetFixedRotation(build.fixedRotation);
    for (const Solid& solid : build.solids) AddFixture(solid);

    // The shapes say how the mass is spread, and the component how much there is.
    b2MassData spread;
    body->GetMassData(&spread);
    // The inertia grows with the mass: shapes of mass 2 and inertia 3 get inertia 6 for a wanted
    // mass of 4. A kinematic body has mass 0 in Box2D, which must not become a divisor.
    spread.I = spread.mass > 0 ? spread.I * build.mass / spread.mass : 0;
    spread.mass = build.mass;
    body->SetMassData(&spread);
}

void SimulatedBody::AddFixture(const Solid& solid) {
    b2FixtureDef fixture;
    // With a density of 1 each shape weighs as much as its area, which sets its share before
    // `Rebuild` scales the total.
    fixture.density = 1;
    fixture.restitution = solid.bounce;
    fixture.friction = solid.friction;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(solid.collider);

    b2CircleShape circle;
    b2PolygonShape box;
    const Rect& bounds = solid.shape.Bounds();
    if (solid.shape.IsCircle()) {
        circle.m_p = ToBox2d(bounds.Center());
        circle.m_radius = solid.shape.Radius();
        fixture.shape = &circle;
    } else {
        // The shape was made without rotation, so its bounds are the box itself. Their size stays
        // positive even when a negative scale mirrors the corners.
        box.SetAsBox(bounds.Size().x / 2, bounds.Size().y / 2, ToBox2d(bounds.Center()), 0);
        fixture.shape = &box;
    }
    // Box2D copies the shape, so the local ones may end here.
    body->CreateFixture(&fixture);
}

}  // namespace vf
