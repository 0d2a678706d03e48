/*
 * Makes two warning labels pulse by deriving their alpha from the game clock in each update while
 * their flashing flag is set. FNotif is switched from outside through setFlashing, whereas
 * ScaryFader decides for itself once, when it starts.
 */
#include "menus/widgets/flashing_labels.h"

#include <cmath>

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

// Both pulse on game time, so they stand still while play is paused. Angular speeds in radians a second.
constexpr float kNoticeSpeed = 3, kNoticeMiddle = 0.6f, kNoticeSwing = 0.4f;
// The alpha swings between 1 and 0.2. Taking the absolute sine doubles the rate, so a dip comes
// about every 1.57 s.
constexpr float kDangerSpeed = 2, kDangerDip = 0.8f;

}  // namespace

void FNotif::Describe(Schema<FNotif>& s) {
    s.Field("flashing", &FNotif::flashing);
    s.Operation("setFlashing", &FNotif::setFlashing);
}

void FNotif::setFlashing(bool status) {
    Get<Label>()->SetEnabled(status);
    flashing = status;
}

void FNotif::OnUpdate() {
    // The sine moves the alpha between 0.2 and 1, once in about 2.1 s.
    if (flashing) Get<Label>()->SetAlpha(kNoticeMiddle + kNoticeSwing * std::sin(kNoticeSpeed * Time::Now()));
}

void ScaryFader::Describe(Schema<ScaryFader>& s) { s.Field("flashing", &ScaryFader::flashing); }

void ScaryFader::OnStart() {
    // The pointer is tested first, since a song may be played without a challenge.
    const bool broken = GameState::CurrentChallenge && GameState::CurrentChallenge->ID == "Break";
    flashing = broken || Wardrobe::Outfit().SPC() == OutfitRank::F;
    Get<Label>()->SetEnabled(flashing);
}

void ScaryFader::OnUpdate() {
    if (flashing) Get<Label>()->SetAlpha(1 - kDangerDip * std::abs(std::sin(kDangerSpeed * Time::Now())));
}

}  // namespace vf
