#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/scene/ref.h"

namespace vf {

class Component;
struct RunningRoutine;

/// Something that a routine can `co_await`. It is asked once a frame, from the next frame on, whether it is over.
///
/// Routines resume only on the game thread, inside `Routines::Step`, so nothing in them asks which thread it is on.
/// A check that ever has to must read a `thread_local` flag, and never compare `std::this_thread::get_id()`: at -O2,
/// the id read before a suspension may stand for the one after it (a probe on the web saw that).
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
    bool IsOver() override { return true; }
};

/// Waits in scaled time, and always at least until the next frame.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);

private:
    bool IsOver() override;
    double end;
};

/// Waits in real time, which runs on while the game is paused.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(double seconds);

private:
    bool IsOver() override;
    double end;
};

/// Waits until `condition()` holds, and not at all if it does already.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool await_ready() { return condition(); }

private:
    bool IsOver() override { return condition(); }
    Condition condition;
};

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// A coroutine that gives a `T`. It does nothing until it is started or awaited by another, which then gets its result
/// or its exception. Pass arguments by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    T await_resume() {
        if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
        return coroutine.promise().Take();
    }

private:
    friend struct RunningRoutine;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

using Routine = Task<void>;

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// It never resumes. A routine that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// The scheduler. Components start their routines with `Component::Start`.
class Routines {
public:
    /// Runs `routine` to its first wait. Without an owner it lasts across scenes.
    static RoutineHandle Start(Routine routine, Component* owner = nullptr);

    /// Resumes those whose wait is over, in the order they were started.
    static void Step();
    static void StopAll();
};

}  // namespace vf
