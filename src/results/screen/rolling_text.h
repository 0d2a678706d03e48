#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/text/label.h"

namespace vf {

/// What a label shows, frame by frame, while its digits spin and settle from left to right. The last is `number`.
std::vector<std::string> RollingFrames(std::string_view number);

/// Empties the label and, after `delayTime` seconds, rolls `number` in between a prefix and a suffix.
Routine RollingText(float delayTime, Ref<Label> container, std::string number, std::string prefix = {},
                    std::string suffix = {});

/// A share, such as an overflow, as an unsigned percentage with three digits and two decimals; and its sign.
std::string PercentDigits(float share);
inline const char* SignOf(float share) { return share >= 0 ? "+" : "-"; }

}  // namespace vf
