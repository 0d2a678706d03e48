#pragma once

#include <string>

namespace vf {

/// The settings that are changed by holding a button.
enum class HeldValue { Offset, ScrollRate, Music, SFX, Hitsound };
inline constexpr HeldValue kHeldValues[] = {HeldValue::Offset, HeldValue::ScrollRate, HeldValue::Music, HeldValue::SFX,
                                            HeldValue::Hitsound};

/// Moves a setting within its range. A step is a millisecond, a tenth of the scroll multiplier, a BPM or a point of
/// volume. False when the setting stays as it was.
bool StepSetting(HeldValue value, float steps);
/// To the nearest whole step.
void RoundSetting(HeldValue value);
bool IsSettingAtLimit(HeldValue value, float direction);
std::string SettingText(HeldValue value);

/// An offset as the player sees it: signed milliseconds before the default.
std::string OffsetText(float offset);

}  // namespace vf
