/*
 * Registers the components of the title screen, folder select, options and profile, and the small
 * widgets that go with them. Several headers hold more than one component, so the lists are longer
 * than the includes.
 */
#include "app/components.h"
#include "menus/folder_select/event_selection_button.h"
#include "menus/folder_select/folder_select.h"
#include "menus/options/hold_buttons.h"
#include "menus/options/options_manager.h"
#include "menus/profile/header.h"
#include "menus/profile/title_display.h"
#include "menus/profile/title_manager.h"
#include "menus/title/link_pane.h"
#include "menus/title/title_screen.h"
#include "menus/widgets/backgrounds.h"
#include "menus/widgets/character_specific_font.h"
#include "menus/widgets/character_specific_sprite.h"
#include "menus/widgets/flashing_labels.h"
#include "menus/widgets/localize_font.h"
#include "menus/widgets/railroad_element.h"
#include "menus/widgets/sfx_player.h"
#include "menus/widgets/small_widgets.h"
#include "menus/widgets/touch_to_close.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterMenus() {
    // The title/ and folder_select/ folders share this call.
    Registry::Add<TitleScreen, LinkPane, FolderSelect, EventSelectionButton>();
    // Calibration and DeleteConfirmation have no header of their own name.
    Registry::Add<OptionsManager, Calibration, DeleteConfirmation>();
    // None of these five buttons has a header named after it, so search for the class rather than
    // the file.
    Registry::Add<OffsetButton, ScrollButton, MusicButton, SFXButton, HitsoundButton>();
    Registry::Add<Header, TitleDisplay, TitleManager>();
    Registry::Add<CharacterSpecificSprite, CharacterSpecificFont, LocalizeFont, RailroadElement, TouchToClose>();
    // Of these, only SFXPlayer has a header of its own name.
    Registry::Add<SFXPlayer, FNotif, ScaryFader, MenuToggle, ButtonGoodener, PlatformSpecific, VideoPreloader>();
    Registry::Add<MatchHeight, BGScaler, CreditsBGScaler, BGScroll>();
}

}  // namespace vf
