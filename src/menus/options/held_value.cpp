/*
 * Steps, rounds, tests and prints the held settings through one description of each, its Dial. The
 * values themselves stay in GameState, and a Dial is made anew for each call because the scroll
 * rate switches between two settings.
 */
#include "menus/options/held_value.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "platform/base/numbers.h"

namespace vf {
namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr float kOffsetRange = 0.5f;

struct Dial {
    // A reference, so that writing to it changes GameState, even through a const Dial.
    float& setting;
    float min, max;
    float stepsPerUnit = 1;
    /// How near to a limit counts as being there, for a setting that does not round to it exactly.
    float tolerance = 0;
};

Dial DialOf(HeldValue value) {
    switch (value) {
        case HeldValue::Offset:
            // The offset is in seconds and steps in milliseconds. The tolerance is half a step.
            return {GameState::GlobalOffset, GameState::DefaultOffset - kOffsetRange,
                    GameState::DefaultOffset + kOffsetRange, kMillisecondsPerSecond, 0.0005f};
        case HeldValue::ScrollRate:
            // The mode picks the setting as well as the range: 30 to 600 in whole steps, or 0.2 to
            // 4 in tenths.
            return GameState::AutoScrollSpeed ? Dial{GameState::ScrollSpeedBPM, 30, 600}
                                              : Dial{GameState::ScrollSpeedStandard, 0.2f, 4, 10};
        case HeldValue::Music: return {GameState::MusicVolume, 0, 100};
        case HeldValue::SFX: return {GameState::SFXVolume, 0, 100};
        default: return {GameState::HitVolume, 0, 100};
    }
}

// A multiplier of 1.26 is 12.6 steps, which rounds to 13 and gives 1.3.
float Rounded(const Dial& dial) { return RoundEven(dial.setting * dial.stepsPerUnit) / dial.stepsPerUnit; }

}  // namespace

bool StepSetting(HeldValue value, float steps) {
    if (steps == 0) return false;
    const Dial dial = DialOf(value);
    const float moved = std::clamp(dial.setting + steps / dial.stepsPerUnit, dial.min, dial.max);
    // The exchange hands back the old value, so a step against a limit compares equal and returns
    // false.
    return std::exchange(dial.setting, moved) != moved;
}

void RoundSetting(HeldValue value) {
    const Dial dial = DialOf(value);
    dial.setting = Rounded(dial);
}

bool IsSettingAtLimit(HeldValue value, float direction) {
    const Dial dial = DialOf(value);
    return direction < 0 ? dial.setting <= dial.min + dial.tolerance : dial.setting >= dial.max - dial.tolerance;
}

std::string SettingText(HeldValue value) {
    if (value == HeldValue::Offset) return OffsetText(GameState::GlobalOffset) + "\n<size=12>MS</size>";
    // While a button is held the setting can lie between steps; the text shows the nearest one.
    const float shown = Rounded(DialOf(value));
    if (value != HeldValue::ScrollRate) return FormatNumber(shown, "0") + "%";
    return GameState::AutoScrollSpeed ? FormatNumber(shown, "0") + "\n<size=12>BPM</size>"
                                      : FormatNumber(shown, "0.0") + "x";
}

std::string OffsetText(float offset) {
    const float distance = offset - GameState::DefaultOffset;
    // The sign is turned round: 0.02 above the default reads -20, 0.02 below it +20, and the
    // default itself +0.
    return fmt::format("{}{}", distance > 0 ? "" : "+", RoundToInt(distance * -kMillisecondsPerSecond));
}

}  // namespace vf
