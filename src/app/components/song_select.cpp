#include "menus/developer/song_select.h"
#include "app/components.h"
#include "menus/battle_setup/difficulty_row.h"
#include "menus/battle_setup/stat_ranks.h"
#include "menus/challenges/challenge_popup.h"
#include "menus/challenges/challenge_printer.h"
#include "menus/coins/coin_popup.h"
#include "menus/coins/coinz_displays.h"
#include "menus/developer/difficulty_select.h"
#include "menus/song_select/fancy_song_select.h"
#include "menus/song_select/help_overlay.h"
#include "menus/song_select/panes/mode_row.h"
#include "menus/song_select/panes/outfit_pane.h"
#include "menus/song_select/panes/record_pane.h"
#include "menus/song_select/play/boost_picker.h"
#include "menus/song_select/play/play_setup.h"
#include "menus/song_select/play/practice_popup.h"
#include "menus/song_select/song_preview.h"
#include "menus/song_select/wheel/song_wheel.h"
#include "menus/song_select/wheel/wheel_entry.h"
#include "menus/widgets/birthday_pop.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterSongSelects() {
    Registry::Add<DifficultyRow, StatRanks, ChallengePopup, ChallengePrinter>();
    Registry::Add<CoinPopup, CoinzButtonDisplay, CoinzUIDisplay, BirthdayPop>();
    Registry::Add<FancySongSelect, SongWheel, WheelEntry, SongPreview, RecordPane, OutfitPane, ModeRow, HelpOverlay>();
    Registry::Add<PlaySetup, BoostPicker, PracticePopup>();
    Registry::Add<SongSelect, DifficultySelect>();
}

}  // namespace vf
