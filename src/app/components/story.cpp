#include "app/components.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"
#include "story/actors/layered_model_character.h"
#include "story/actors/layered_model_controller.h"
#include "story/hub/chapter_text.h"
#include "story/hub/skip_button.h"
#include "story/hub/story_button_notif.h"
#include "story/hub/story_buttons.h"
#include "story/hub/story_ui.h"
#include "story/hub/viewpoint.h"
#include "story/hub/viewpoint_card_ui.h"
#include "story/map/area_entry.h"
#include "story/map/chapter_entry.h"
#include "story/map/example_story_select.h"
#include "story/panels/fullscreen_printer.h"
#include "story/panels/language_select.h"
#include "story/panels/revealable_text_printer_panel.h"
#include "story/panels/title_new_game_button.h"
#include "story/panels/variable_input_panel.h"
#include "story/panels/waiting_for_input_indicator.h"
#include "story/setup_game.h"
#include "story/story_battle_select.h"

namespace vf {

void RegisterStory() {
    Registry::Add<SetupGame, StoryBattleSelect>();
    Registry::Add<LayeredModelCharacter, LayeredModelController>();
    Registry::Add<StoryUI, StoryButtons, StoryButtonNotif, SkipButton, ChapterText, Viewpoint, ViewpointCardUI>();
    Registry::Add<ExampleStorySelect, ChapterSection, ChapterEntry, AreaEntry, ArchiveHeader>();
    Registry::Add<RevealableTextPrinterPanel, FullscreenPrinter, WaitingForInputIndicator>();
    Registry::Add<VariableInputPanel, TitleNewGameButton, LanguageSelect>();
}

}  // namespace vf
