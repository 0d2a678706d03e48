#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace vf {

/// Whether the layer can start threads of its own. The desktop always can, and so can the web's build with threads.
/// The web's single-threaded build, for pages that may not share memory between threads (those that are not
/// cross-origin isolated), never can: there the layer does on the game thread what it would give a thread, at once or
/// a step each frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kCanStartThreads = false;
#else
inline constexpr bool kCanStartThreads = true;
#endif

/// Whether the layer's threads read files as directly as the game thread does. In the web's build with threads the
/// page's files are kept by the page's own thread, which runs the game, and a read from any other thread is handed to
/// it and waits until it is free: after the frame, the sound's callbacks and whatever else the page had to do.
#if defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsReadFilesDirectly = false;
#else
inline constexpr bool kThreadsReadFilesDirectly = true;
#endif

/// Does `work` now, and gives what it returned, or threw, as a future that is ready.
template <typename Work>
auto RunAtOnce(Work work) {
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    auto result = task.get_future();
    task();
    return result;
}

/// Does `work` on a thread of its own, as std::async does: dropping the future waits for it. Where no thread can
/// start, it is done at once.
template <typename Work>
auto RunInBackground(Work work) {
    if constexpr (kCanStartThreads)
        return std::async(std::launch::async, std::move(work));
    else
        return RunAtOnce(std::move(work));
}

}  // namespace vf
