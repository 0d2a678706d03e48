#include "menus/widgets/flashing_labels.h"

#include <cmath>

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void FNotif::Describe(Schema<FNotif>& s) {
    s.Field("flashing", &FNotif::flashing);
    s.Operation("setFlashing", &FNotif::setFlashing);
}

void FNotif::setFlashing(bool status) {
    Get<Label>()->SetEnabled(status);
    flashing = status;
}

void FNotif::OnUpdate() {
    if (flashing) Get<Label>()->color = kWhite.WithAlpha(0.6f + 0.4f * std::sin(3 * Time::Now()));
}

void ScaryFader::Describe(Schema<ScaryFader>& s) { s.Field("flashing", &ScaryFader::flashing); }

void ScaryFader::OnStart() {
    const bool broken = GameState::CurrentChallenge && GameState::CurrentChallenge->ID == "Break";
    flashing = broken || Wardrobe::Outfit().SPC() == OutfitRank::F;
    Get<Label>()->SetEnabled(flashing);
}

void ScaryFader::OnUpdate() {
    if (flashing) Get<Label>()->color = kWhite.WithAlpha(1 - 0.8f * std::abs(std::sin(2 * Time::Now())));
}

}  // namespace vf
