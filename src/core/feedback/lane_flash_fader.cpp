#include "core/feedback/lane_flash_fader.h"

#include <algorithm>
#include <cmath>

#include "core/state/game_state.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// Where the curve is at half its height, and waits for the release.
constexpr float kHeldAge = 2.f / 3;

}  // namespace

void LaneFlashFader::Describe(Schema<LaneFlashFader>& s) { s.Field("held", &LaneFlashFader::held); }

void LaneFlashFader::OnWake() { renderer = Get<SpriteRenderer>(); }

void LaneFlashFader::OnUpdate() {
    age = held && !wasHeld ? 0 : std::min(age + Time::Delta() * GameState::CurrentBPS, held ? kHeldAge : 1);
    wasHeld = held;
    renderer->SetEnabled(age < 1);
    renderer->SetAlpha(std::cos(age * kPi / 2));
}

}  // namespace vf
