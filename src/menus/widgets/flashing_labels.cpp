#include "menus/widgets/flashing_labels.h"

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void FNotif::Describe(Schema<FNotif>& s) { s.Operation("setFlashing", &FNotif::setFlashing); }

void FNotif::setFlashing(bool status) { Get<Label>()->SetEnabled(status); }

void ScaryFader::OnStart() {
    const bool broken = GameState::CurrentChallenge && GameState::CurrentChallenge->ID == "Break";
    Get<Label>()->SetEnabled(broken || Wardrobe::Outfit().SPC() == OutfitRank::F);
}

}  // namespace vf
