#pragma once

#include <string_view>

namespace vf {

/// What an object bullet or a laser does to the part of the avatar that it touches, at each physics step.
class Hazard {
public:
    void Touch(std::string_view tag, bool isVoid);

private:
    /// When it last fed a burst, which it may do only so often.
    float lastTick = -1;
};

}  // namespace vf
