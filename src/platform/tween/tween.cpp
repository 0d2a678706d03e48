/*
 * Builds a timeline from chained calls. The constructor registers it with Tweens at once, and the
 * animating methods each append a step through Add, with a setter and mostly a getter that pass
 * their numbers in a Vec4. Ease, Delay and Relative edit the step added last, so one must exist by
 * then. A tween that still has no length when the builder is destroyed or awaited is completed on
 * the spot.
 */
#include "platform/tween/tween.h"

#include "platform/base/random.h"
#include "platform/render/renderer.h"

namespace vf {
namespace {

Vec4 Widen(Vec2 v) { return {v, 0, 0}; }

// Null when the target is of another type, which callers use to tell objects, components and
// renderers apart.
template <class T>
T* TargetAs(Ref<Entity> target) {
    return dynamic_cast<T*>(&*target);
}

}  // namespace

bool TweenHandle::IsRunning() const { return timeline && !timeline->over && timeline->owner; }

void TweenHandle::Kill() const {
    if (timeline) timeline->over = true;
}

void TweenHandle::Complete() const {
    // The copy keeps the timeline alive if a callback replaces this handle.
    if (IsRunning()) std::shared_ptr(timeline)->Complete();
}

Tween::Tween(Ref<Entity> target) : target(*target) {
    timeline = std::make_shared<Timeline>();
    // The owner stays the same when On turns later steps to another target, so the whole tween
    // still ends with this one.
    timeline->owner = target;
    Tweens::Add(timeline);
}

Tween::~Tween() { FinishIfEmpty(); }

void Tween::FinishIfEmpty() {
    // A chain of nothing but Call steps runs its callbacks here. Complete ignores a tween that is
    // already over, so awaiting the builder and then destroying it does not run them twice.
    if (timeline && timeline->Length() == 0) Complete();
}

Object& Tween::TargetObject() const {
    auto* object = TargetAs<Object>(target);
    // What is not an object must be a component.
    return object ? *object : TargetAs<Component>(target)->Owner();
}

Tween& Tween::Add(Vec4 to, float seconds, std::function<Vec4()> get, std::function<void(Vec4)> set) {
    auto& steps = timeline->steps;
    // Without With, a step starts at the end of the longest step so far, not of the last: after
    // parallel steps of 0.5 s and 0.2 s the next starts at 0.5. The flag is cleared even when
    // there is no step to join, so it never reaches beyond one step.
    const float start = std::exchange(joinNext, false) && !steps.empty() ? steps.back().start : timeline->Length();
    steps.push_back({.target = target,
                     .get = std::move(get),
                     .set = std::move(set),
                     .to = to,
                     .start = start,
                     .length = seconds > 0 ? seconds : 0});
    return *this;
}

Tween& Tween::Move(Vec2 to, float seconds) {
    Object* object = &TargetObject();
    return Add(
        Widen(to), seconds, [=] { return Widen(object->Position()); }, [=](Vec4 v) { object->SetPosition(Vec2(v)); });
}

Tween& Tween::LocalMove(Vec2 to, float seconds) {
    Object* object = &TargetObject();
    const auto set = [=](Vec4 v) { object->SetLocalPosition(Vec2(v)); };
    return Add(
        Widen(to), seconds, [=] { return Widen(object->LocalPosition()); }, set);
}

Tween& Tween::LocalMoveX(float to, float seconds) {
    Object* object = &TargetObject();
    // Reads y anew each time it is applied, so a LocalMoveY can run alongside without either
    // undoing the other.
    const auto set = [=](Vec4 v) { object->SetLocalPosition(Vec2(v.x, object->LocalPosition().y)); };
    return Add(
        Vec4(to), seconds, [=] { return Vec4(object->LocalPosition().x); }, set);
}

Tween& Tween::LocalMoveY(float to, float seconds) {
    Object* object = &TargetObject();
    const auto set = [=](Vec4 v) { object->SetLocalPosition(Vec2(object->LocalPosition().x, v.x)); };
    return Add(
        Vec4(to), seconds, [=] { return Vec4(object->LocalPosition().y); }, set);
}

Tween& Tween::Scale(Vec2 to, float seconds) {
    Object* object = &TargetObject();
    const auto set = [=](Vec4 v) { object->SetLocalScale(Vec2(v)); };
    return Add(
        Widen(to), seconds, [=] { return Widen(object->LocalScale()); }, set);
}

Tween& Tween::Rotate(float degrees, float seconds) {
    Object* object = &TargetObject();
    const auto set = [=](Vec4 v) { object->SetLocalRotation(v.x); };
    return Add(
        Vec4(degrees), seconds, [=] { return Vec4(object->LocalRotation()); }, set);
}

Tween& Tween::Shake(float strength, float seconds, int jolts, float randomness) {
    // With fewer than two there would be no offset between the first and the last, which are both
    // zero.
    jolts = std::max(jolts, 2);
    std::vector<Vec2> offsets(jolts + 1, Vec2(0));
    float angle = Random::Float(0, 360);
    for (int i = 1; i < jolts; ++i) {
        // Ten jolts start at full strength and fall by a tenth each, so the ninth and last offset
        // has 0.2 of it.
        offsets[i] = Direction(angle) * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(jolts));
        angle += 180 + Random::Float(-randomness, randomness);
    }

    // Only the change of offset is applied, so a shake adds to whatever else moves the object.
    auto set = [object = &TargetObject(), offsets, applied = Vec2(0)](float place) mutable {
        // At the end `place` equals `jolts`, which has no offset after it. The cap keeps to the
        // last pair with a fraction of 1, which gives the closing zero offset and also leaves
        // `applied` at zero for another pass.
        const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
        const Vec2 offset = Lerp(offsets[index], offsets[index + 1], place - static_cast<float>(index));
        object->SetLocalPosition(Vec2(object->LocalPosition()) + offset - std::exchange(applied, offset));
    };
    // The animated value counts jolts, so it has to be linear for them to be evenly spaced; the
    // default ease would crowd them at the start.
    return Value(0, static_cast<float>(jolts), seconds, std::move(set)).Ease(vf::Ease::Linear);
}

Tween& Tween::Color(vf::Color to, float seconds) {
    auto* renderer = TargetAs<Renderer>(target);
    vf::Color* color = &(renderer ? renderer : &*TargetObject().Get<Renderer>())->color;
    const auto get = [=] { return Vec4(color->r, color->g, color->b, color->a); };
    return Add({to.r, to.g, to.b, to.a}, seconds, get, [=](Vec4 v) { *color = {v.x, v.y, v.z, v.w}; });
}

Tween& Tween::Alpha(float to, float seconds) {
    if (auto* renderer = TargetAs<Renderer>(target)) return Value(renderer->color.a, to, seconds);
    if (const auto group = TargetObject().Get<Group>()) return Value(group->alpha, to, seconds);
    return Value(TargetObject().Get<Renderer>()->color.a, to, seconds);
}

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> set) {
    Add(Vec4(to), seconds, nullptr, [set = std::move(set)](Vec4 v) { set(v.x); });
    // There is no getter to replace `from` when the step begins, so the value set here stands.
    timeline->steps.back().from = Vec4(from);
    return *this;
}

Tween& Tween::Value(float& field, float to, float seconds) {
    return Add(
        Vec4(to), seconds, [&field] { return Vec4(field); }, [&field](Vec4 v) { field = v.x; });
}

// Without a setter the step is never applied and only lengthens the timeline, so a wait at the end
// holds back completion or the next pass.
Tween& Tween::Wait(float seconds) { return Add({}, seconds, nullptr, nullptr); }

Tween& Tween::Call(std::function<void()> callback) {
    // With no length the step finishes the first time it is applied, so the callback runs once in
    // each pass. The step after it starts at the same moment.
    return Add({}, 0, nullptr, [callback = std::move(callback)](Vec4) { callback(); });
}

Tween& Tween::With() {
    joinNext = true;
    return *this;
}

Tween& Tween::On(Ref<Entity> other) {
    target = other;
    return *this;
}

Tween& Tween::Ease(vf::Ease ease) {
    timeline->steps.back().ease = ease;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    // Steps added later take their start from this one's new end, while those already added do not
    // move. Call it before adding the next step.
    timeline->steps.back().start += seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::Relative() {
    timeline->steps.back().relative = true;
    return *this;
}

Tween& Tween::Unscaled() {
    timeline->unscaled = true;
    return *this;
}

Tween& Tween::Loop(int passes) {
    timeline->passes = passes;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Replaces an earlier callback. It runs once, after the last pass, and not between passes.
    timeline->onComplete = std::move(callback);
    return *this;
}

}  // namespace vf
