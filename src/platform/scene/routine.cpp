/*
 * Runs routines as coroutines and polls what they wait for. Starting one resumes it at once; when
 * it suspends, the `Wait` records itself in the current routine. `Step` then asks that wait in
 * later frames and resumes the routine when it is over.
 */
#include "platform/scene/routine.h"

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/guard.h"
#include "platform/time/time.h"

namespace vf {

struct RunningRoutine {
    RunningRoutine(Routine task, Component* component)
        : root(std::move(task)), innermost(root.coroutine), owner(component), owned(component != nullptr) {
        if (component) ownerEpoch = component->routineEpoch;
    }

    bool IsRunning() const {
        if (stopped || root.coroutine.done()) return false;
        // `owned` tells a routine that never had an owner from one whose owner is destroyed, as
        // both references read as null.
        return !owned || (owner && owner->routineEpoch == ownerEpoch);
    }

    void Resume() {
        // Saved and restored because a routine may start another while it runs.
        RunningRoutine* const outer = std::exchange(current, this);
        // Taken before resuming, which may destroy the owner and turn the reference null.
        const Entity* reporter = owner.Get();
        // Resumes the deepest awaited task rather than the root; as each task finishes, it passes
        // control back to its caller.
        innermost.resume();
        current = outer;
        // An exception that left the root was stored in its promise, and `await_resume` rethrows
        // it here inside the guard.
        if (root.coroutine.done()) Guarded(reporter, [&] { root.await_resume(); });
    }

    void ResumeIfDue() {
        if (waitingSince == Time::Frame() || !IsRunning()) return;
        std::optional<bool> over;
        Guarded(owner.Get(), [&] { over = wait->IsOver(); });
        if (!over) stopped = true;  // its condition threw
        // Asked again because the condition may have stopped the routine. After a throw `stopped`
        // is set, so the empty `over` is not read.
        if (IsRunning() && *over) Resume();
    }

    static inline RunningRoutine* current = nullptr;

    Routine root;
    std::coroutine_handle<> innermost;
    Wait* wait = nullptr;  // lives in the innermost coroutine's frame
    long waitingSince = 0;
    Ref<Component> owner;
    bool owned, stopped = false;
    unsigned ownerEpoch = 0;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> running;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    RunningRoutine& routine = *RunningRoutine::current;
    routine.innermost = waiting;
    routine.wait = this;
    routine.waitingSince = Time::Frame();
}

Seconds::Seconds(double seconds) : end(Time::PreciseNow() + seconds) {}
bool Seconds::IsOver() { return Time::PreciseNow() >= end; }

RealSeconds::RealSeconds(double seconds) : end(Time::Real() + seconds) {}
bool RealSeconds::IsOver() { return Time::Real() >= end; }

bool RoutineHandle::IsRunning() const {
    const auto target = routine.lock();
    return target && target->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only sets a flag, since the routine may be stopping itself; its frame is freed when it
    // leaves the list.
    if (const auto target = routine.lock()) target->stopped = true;
}

RoutineHandle Routines::Start(Routine routine, Component* owner) {
    const auto started = std::make_shared<RunningRoutine>(std::move(routine), owner);
    // Listed before it runs, so that routines it starts come after it.
    running.push_back(started);
    started->Resume();
    return RoutineHandle(started);
}

void Routines::Step() {
    // By index, up to the count at the start: a routine that starts another one here adds to the list and may move it.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->ResumeIfDue();
    std::erase_if(running, [](const auto& routine) { return !routine->IsRunning(); });
}

void Routines::StopAll() { running.clear(); }

}  // namespace vf
