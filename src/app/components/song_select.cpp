#include "app/components.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/battle_setup/stat_ranks.h"
#include "menus/challenges/challenge_popup.h"
#include "menus/challenges/challenge_printer.h"
#include "menus/coins/coin_popup.h"
#include "menus/coins/coinz_displays.h"
#include "menus/widgets/birthday_pop.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterSongSelects() {
    Registry::Add<DifficultyRow, StatRanks, ChallengePopup, ChallengePrinter>();
    Registry::Add<CoinPopup, CoinzButtonDisplay, CoinzUIDisplay, BirthdayPop>();
}

}  // namespace vf
