/*
 * Derives both angle and alpha from a clock rather than adding up steps.
 */
#include "core/gates/spinny.h"

#include <cmath>

#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kDegreesPerSecond = 120;

}  // namespace

void Spinny::Describe(Schema<Spinny>& s) {
    s.Field("fadeRatio", &Spinny::fadeRatio);
    s.Field("trueTime", &Spinny::trueTime);
}

void Spinny::OnWake() { picture = Get<Renderer>(); }

void Spinny::OnUpdate() {
    const float now = trueTime ? static_cast<float>(Time::Real()) : Time::Now();
    Owner().SetLocalRotation(now * kDegreesPerSecond);
    // The wave swings between 0.5 and 1 over four seconds; at a fadeRatio of 0.4 the alpha runs
    // from 0.2 to 0.4.
    if (picture) picture->SetAlpha((0.75f + 0.25f * std::sin(now * kPi / 2)) * fadeRatio);
}

}  // namespace vf
