/*
 * Holds threads that nobody waits for in one list for the whole process, guarded by its mutex.
 * Each new arrival first clears out those that have set their flag, and JoinDetached polls the
 * same list until it is empty or time runs out.
 */
#include "platform/base/detached.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace vf {
namespace {

struct Detached {
    std::thread thread;
    std::shared_ptr<const std::atomic<bool>> done;
};

struct Threads {
    /// A thread that is still at work when the process ends goes with it.
    ~Threads() {
        // Destroying a std::thread that is still joinable would terminate the process.
        for (Detached& each : running) each.thread.detach();
    }

    /// Joins those whose work is done, which are at their very end.
    void JoinFinished() {
        // Moves the finished threads to the tail, where they must be joined before they are
        // erased.
        const auto finished =
            std::partition(running.begin(), running.end(), [](const Detached& each) { return !*each.done; });
        for (auto each = finished; each != running.end(); ++each) each->thread.join();
        running.erase(finished, running.end());
    }

    std::mutex mutex;
    std::vector<Detached> running;
};

Threads& All() {
    static Threads threads;
    return threads;
}

}  // namespace

void KeepDetached(std::thread thread, std::shared_ptr<const std::atomic<bool>> done) {
    Threads& threads = All();
    const std::scoped_lock lock(threads.mutex);
    threads.JoinFinished();
    threads.running.push_back({std::move(thread), std::move(done)});
}

void JoinDetached(std::chrono::milliseconds limit) {
    constexpr std::chrono::milliseconds kPoll{5};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Threads& threads = All();
    std::unique_lock lock(threads.mutex);
    for (threads.JoinFinished(); !threads.running.empty() && std::chrono::steady_clock::now() < deadline;
         threads.JoinFinished()) {
        // Unlocked while asleep, so KeepDetached on another thread need not wait out the poll.
        lock.unlock();
        std::this_thread::sleep_for(kPoll);
        lock.lock();
    }
}

}  // namespace vf
