/*
 * Rolls a number into a label digit by digit: RollingFrames works out every text beforehand, and
 * RollingText shows one a frame.
 */
#include "results/screen/rolling_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/numbers.h"

namespace vf {

std::vector<std::string> RollingFrames(std::string_view number) {
    std::string shown(number);
    std::ranges::replace_if(
        shown, [](char place) { return place != '.'; }, ' ');

    std::vector<std::string> frames;
    for (size_t place = 0; place < number.size(); ++place) {
        if (number[place] == '.') {
            // A point has no digits to roll, so it holds the last text for one more frame.
            frames.push_back(frames.empty() ? shown : frames.back());
            continue;
        }
        // "42" runs "0 " to "9 ", then "40" to "49", and ends on "42": 21 frames.
        for (shown[place] = '0'; shown[place] <= '9'; ++shown[place]) frames.push_back(shown);
        shown[place] = number[place];
    }
    frames.push_back(shown);
    return frames;
}

Routine RollingText(float delayTime, Ref<Label> container, std::string number, std::string prefix, std::string suffix) {
    container->SetText("");
    if (delayTime > 0) co_await Seconds(delayTime);
    const std::vector<std::string> frames = RollingFrames(number);
    for (const std::string& frame : frames) {
        container->SetText(fmt::format("{}{}{}", prefix, frame, suffix));
        co_await NextFrame();
    }
}

// The sign is dropped, and callers add it with SignOf: -0.256 gives "025.60".
std::string PercentDigits(float share) { return FormatNumber(std::abs(share * 100), "000.00"); }

}  // namespace vf
