#pragma once

#include <future>
#include <thread>
#include <utility>

namespace vf {

/// Runs `work` on a thread of its own. Unlike with std::async, dropping the future never waits for the work, which
/// must therefore own all that it uses.
template <typename Work>
auto RunDetached(Work work) {
    std::packaged_task<decltype(work())()> task(std::move(work));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

}  // namespace vf
