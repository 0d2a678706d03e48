#pragma once

#include <array>
#include <vector>

#include "platform/audio/spectrum.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class AudioSource;

/// A column of bars that the music's spectrum pushes sideways in steps: the bass at both ends, the treble in the
/// middle. Light graphics leave it out.
class SoundVisual final : public Component {
public:
    static void Describe(Schema<SoundVisual>& s);

    /// A bar's level after a frame of `seconds` that began at `level`, for a band whose bins average `bandAverage`.
    float NextLevel(float level, float bandAverage, float seconds) const;
    /// How far a bar at `level` stands out sideways, in steps.
    float ShiftOf(float level) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<AudioSource> source;
    Template bar;
    int amountVisual = 80;
    float distance = 0.2f;  ///< From one bar up to the next.
    Color color, minColor;  ///< Of the first bar, and of the last.
    float visualModifier = 20, maxVisualScale = 5;
    float smoothSpeed = 10;  ///< Levels that a bar falls in a second.

    std::array<float, kSpectrumBins> spectrum{};
    std::vector<Ref<Object>> bars;
    std::vector<float> levels;  ///< Of the lower half, which the upper one mirrors.
};

}  // namespace vf
