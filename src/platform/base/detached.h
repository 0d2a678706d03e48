#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include "platform/base/background.h"

namespace vf {

/// Keeps a thread that nobody waits for until it sets `done` at its very end, when the next one kept joins it.
void KeepDetached(std::thread thread, std::shared_ptr<const std::atomic<bool>> done);
/// Joins the kept threads whose work ends within `limit`, for when the game closes. The rest, which wait on the system,
/// are left to end with the process.
void JoinDetached(std::chrono::milliseconds limit);

/// Runs `work` on a thread of its own. Unlike with std::async, dropping the future never waits for the work, which
/// must therefore own all that it uses. Where no thread can start, it is done at once.
template <typename Work>
auto RunDetached(Work work) {
    if constexpr (!kCanStartThreads) {
        return RunAtOnce(std::move(work));
    } else {
        std::packaged_task<decltype(work())()> task(std::move(work));
        auto result = task.get_future();
        auto done = std::make_shared<std::atomic<bool>>(false);
        KeepDetached(std::thread([task = std::move(task), done]() mutable {
                         task();
                         *done = true;
                     }),
                     done);
        return result;
    }
}

}  // namespace vf
