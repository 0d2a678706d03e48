#include "core/hud/sound_visual.h"

#include <algorithm>
#include <numeric>

#include "core/state/game_state.h"
#include "platform/audio/audio_source.h"
#include "platform/base/numbers.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kSteps = 6, kStepWidth = 0.04f;
/// The spectrum reads a sine at full scale as 1, where the songs' bands sit far below the levels that the bars' gain
/// was made for; this lifts them there, so that a loud passage moves the bars through all their steps.
constexpr float kSpectrumGain = 21;
/// A band that has all but died away is lifted, so that the treble moves too.
constexpr float kFaintLevel = 0.05f, kFaintBoost = 15;

}  // namespace

void SoundVisual::Describe(Schema<SoundVisual>& s) {
    s.Field("source", &SoundVisual::source);
    s.Field("bar", &SoundVisual::bar);
    s.Field("amountVisual", &SoundVisual::amountVisual);
    s.Field("distance", &SoundVisual::distance);
    s.Field("color", &SoundVisual::color);
    s.Field("minColor", &SoundVisual::minColor);
    s.Field("visualModifier", &SoundVisual::visualModifier);
    s.Field("maxVisualScale", &SoundVisual::maxVisualScale);
    s.Field("smoothSpeed", &SoundVisual::smoothSpeed);
}

void SoundVisual::OnStart() {
    if (GameState::GFXLite || amountVisual < 2) return SetEnabled(false);
    for (int i = 0; i < amountVisual; ++i) {
        Object& object = bar.Instantiate(Owner());
        object.SetLocalPosition(Vec2(0, distance * i));
        object.Get<Renderer>()->color = Lerp(color, minColor, static_cast<float>(i) / amountVisual);
        bars.emplace_back(object);
    }
    levels.resize(amountVisual / 2);
}

void SoundVisual::OnUpdate() {
    source->GetSpectrum(spectrum);
    for (float& bin : spectrum) bin *= kSpectrumGain;
    const size_t binsPerBand = std::max<size_t>(spectrum.size() / bars.size() / 2, 1);
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto band = spectrum.begin() + i * binsPerBand;
        levels[i] = NextLevel(levels[i], std::accumulate(band, band + binsPerBand, 0.f) / binsPerBand, Time::Delta());
        const float x = ShiftOf(levels[i]);
        for (const size_t place : {i, bars.size() - 1 - i}) bars[place]->SetLocalPosition(Vec2(x, distance * place));
    }
}

float SoundVisual::NextLevel(float level, float bandAverage, float seconds) const {
    const float loudness = bandAverage * visualModifier;
    level = std::max(level - seconds * smoothSpeed, loudness);
    return std::min(level < kFaintLevel ? loudness * kFaintBoost : level, maxVisualScale);
}

float SoundVisual::ShiftOf(float level) const { return RoundEven(level * kSteps / maxVisualScale) * kStepWidth; }

}  // namespace vf
