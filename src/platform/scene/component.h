#pragma once

#include "platform/reflect/codec.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace vf {

class Collider;

/// Behaviour attached to an object. A scene can name a component once it has a `static void Describe(Schema<T>&)` and
/// is registered. The scene sets its fields after construction and before `OnWake`.
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }
    std::string Path() const override;

    /// Another component of this object, or of the descendant at `path`. Null when there is none.
    template <class T>
    Ref<T> Get(std::string_view path = {}) const {
        return owner->Get<T>(path);
    }

    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    /// Enabled, and on an object that is active along with all its ancestors.
    bool IsLive() const { return live; }

    /// Runs `routine` to its first wait. It ends when this component's object is deactivated or destroyed.
    RoutineHandle Start(Routine routine) { return Routines::Start(std::move(routine), this); }
    RoutineHandle Restart(const RoutineHandle& previous, Routine routine) {
        previous.Stop();
        return Start(std::move(routine));
    }
    void StopAllRoutines() { ++routineEpoch; }

    /// Wakes, starts and steps go by rising order, and within one order by age.
    virtual int Order() const { return 0; }

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first step.
    virtual void OnStart() {}
    // The three steps. An override does not call these, which take the component off that step's list.
    virtual void OnFixedUpdate() { steps[kFixedUpdate] = false; }
    virtual void OnUpdate() { steps[kUpdate] = false; }
    virtual void OnLateUpdate() { steps[kLateUpdate] = false; }
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend class World;
    friend struct RunningRoutine;
    enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

    /// Makes the callbacks that a change of its own or its object's state calls for.
    void Refresh();

    Object* owner = nullptr;
    bool enabled = true, awake = false, live = false, started = false;
    bool steps[kStepCount] = {true, true, true};
    unsigned routineEpoch = 0;
};

}  // namespace vf
