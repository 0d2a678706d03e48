#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace vf {

/// Collects the log's messages while it lives.
class CapturedLog {
public:
    CapturedLog() {
        Log::Redirect([this](Log::Level, std::string_view message) { lines.emplace_back(message); });
    }
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog() { Log::Redirect(nullptr); }

    std::vector<std::string> lines;
};

}  // namespace vf
