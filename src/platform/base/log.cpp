/*
 * Passes each message to the listener if one is set, or else to a console logger made on first
 * use, with one mutex around both.
 */
#include "platform/base/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vf {
namespace {

std::mutex mutex;
Log::Listener redirection;

spdlog::logger MakeLogger() {
    // The single-threaded sink suffices because Write logs under the mutex.
    spdlog::logger logger("game", std::make_shared<spdlog::sinks::stdout_color_sink_st>());
    logger.set_pattern("%T.%e %^%l%$: %v");
    return logger;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by Level, so the order must match.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};

    const std::lock_guard lock(mutex);
    // The mutex is held during the call, so a listener must not log or call Redirect.
    if (redirection) return redirection(level, message);
    logger.log(kLevels[static_cast<int>(level)], message);
}

void Log::Redirect(Listener listener) {
    const std::lock_guard lock(mutex);
    redirection = std::move(listener);
}

}  // namespace vf
