/*
 * Registers the components of the rhythm game itself, from the game state and chart loading to
 * judging, feedback and the tutorial. The calls go roughly folder by folder, so a type is best
 * looked for, and a new one added, in the call that holds its neighbours.
 */
#include "app/components.h"
#include "core/chart/chart_loader.h"
#include "core/chart/sync_manager.h"
#include "core/feedback/button_glows.h"
#include "core/feedback/hold_trails.h"
#include "core/feedback/judgment_display.h"
#include "core/feedback/lane_flash_fader.h"
#include "core/feedback/note_bursts.h"
#include "core/feedback/note_column.h"
#include "core/feedback/receptor_flash.h"
#include "core/field/dash_note.h"
#include "core/field/mod_controller.h"
#include "core/field/note_field.h"
#include "core/field/slash_note.h"
#include "core/field/tiny_pump.h"
#include "core/gates/spinny.h"
#include "core/gates/title_card.h"
#include "core/gates/transition_gates.h"
#include "core/hud/game_ui.h"
#include "core/hud/glitch_effects.h"
#include "core/hud/sound_visual.h"
#include "core/hud/ticker.h"
#include "core/judging/note_judge.h"
#include "core/judging/touch_input.h"
#include "core/play/game_manager.h"
#include "core/play/jump_box.h"
#include "core/play/quiz.h"
#include "core/play/song_clock_step.h"
#include "core/state/game_state.h"
#include "core/tutorial/lesson_screen.h"
#include "core/tutorial/tutorial_anime.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterCore() {
    // Two folders share this call: GameState is from state/, the other two are from chart/.
    Registry::Add<GameState, ChartLoader, SyncManager>();
    Registry::Add<TransitionGates, TitleCard, Spinny>();
    Registry::Add<GameManager, SongClockStep, Quiz, JumpBox>();
    // The note field, with what moves or stands on it, all from field/.
    Registry::Add<NoteField, ModController, SlashNote, DashNote, TinyPump>();
    Registry::Add<TouchInput, NoteJudge>();
    // The types from feedback/, each with a header of its own name.
    Registry::Add<NoteColumn, JudgmentDisplay, ReceptorFlash, NoteBursts, HoldTrails, LaneFlashFader, ButtonGlows>();
    // AnalogGlitch and DigitalGlitch are the only types in this function without a header named
    // after them.
    Registry::Add<GameUI, Ticker, SoundVisual, AnalogGlitch, DigitalGlitch>();
    Registry::Add<LessonScreen, TutorialAnime>();
}

}  // namespace vf
