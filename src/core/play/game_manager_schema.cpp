/*
 * Registers the controller's state and actions in a schema under string names. Fields point at
 * stored members, properties are worked out when read, and operations are calls. What a scene part
 * owns is passed through to that part, so the controller keeps no second copy that could fall out
 * of step. Describe covers the controller itself, then calls DescribeField for the note field and
 * its layout and DescribeJudging for input, grading and answers, all on the same schema.
 */
#include <array>
#include <string>

#include "core/chart/song_data.h"
#include "core/field/mod_controller.h"
#include "core/field/note_field.h"
#include "core/field/tiny_pump.h"
#include "core/hud/glitch_effects.h"
#include "core/hud/ticker.h"
#include "core/judging/note_judge.h"
#include "core/judging/scorekeeping.h"
#include "core/judging/touch_input.h"
#include "core/play/game_manager.h"
#include "core/play/jump_box.h"
#include "core/play/quiz.h"
#include "core/state/game_state.h"
#include "core/tutorial/lesson_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

// For lambdas that are handed no controller. It dereferences GameState::gameManager at the call
// and not at registration, so the schema may be built before a controller exists, but such an
// operation may run only once one is set.
GameManager& Live() { return *GameState::gameManager; }

// Joins the mods and speed in force now with a beat of the caller's choosing, so a position can be
// asked for at a moment other than the clock's. The layout is built anew for each call and so
// follows every change to the mods.
FieldLayout LayoutAt(float currentBeat) { return {Live().mods, Live().noteField->speedMod, currentBeat}; }

/// Describes a field of one of the scene's parts as the controller's own.
template <class Part, class T>
void Forward(Schema<GameManager>& s, const char* name, Ref<Part> GameManager::*part, T Part::*field) {
    // Both lambdas capture the two member pointers and follow the part's Ref at each access, so
    // the part need not be set when this runs, only when the property is used. The getter returns
    // a copy; a change has to go through the setter, which writes straight into the part.
    s.Property(
        name, [=](GameManager& gm) { return *(gm.*part).*field; },
        [=](GameManager& gm, T value) { *(gm.*part).*field = value; });
}

}  // namespace

void GameManager::Describe(Schema<GameManager>& s) {
    s.Field("DefaultSongData", &GameManager::DefaultSongData);
    s.Field("DefaultDifficulty", &GameManager::DefaultDifficulty);
    // The scene's parts. Once a chart and a song are set, OnUpdate goes through music,
    // danmakuManager, touchInput and, while playing, noteField, judge and ticker, so these have to
    // be filled by then.
    s.Field("mainCamera", &GameManager::mainCamera);
    s.Field("music", &GameManager::music);
    s.Field("modController", &GameManager::modController);
    s.Field("noteField", &GameManager::noteField);
    s.Field("keyLabels", &GameManager::keyLabels);
    s.Field("touchInput", &GameManager::touchInput);
    s.Field("judge", &GameManager::judge);
    s.Field("quiz", &GameManager::quiz);
    s.Field("ticker", &GameManager::ticker);
    s.Field("tinyPump", &GameManager::tinyPump);
    s.Field("danmakuManager", &GameManager::danmakuManager);
    s.Field("tutorialScreen", &GameManager::tutorialScreen);
    s.Field("nhh", &GameManager::nhh);
    s.Field("jumpMenu", &GameManager::jumpMenu);
    s.Field("errorcontainer", &GameManager::errorcontainer);
    s.Field("errortext", &GameManager::errortext);
    s.Field("SpellcardText", &GameManager::SpellcardText);
    s.Field("DebugText", &GameManager::DebugText);
    s.Field("analogGlitchController", &GameManager::analogGlitchController);
    s.Field("digitalGlitchController", &GameManager::digitalGlitchController);
    s.Field("GOFade", &GameManager::GOFade);
    s.Field("GOText", &GameManager::GOText);

    // StepClock overwrites songBeat and songTime from GameState in each frame that is played, so a
    // value put here lasts only until then and does not move the clock.
    s.Field("songBeat", &GameManager::songBeat);
    s.Field("songTime", &GameManager::songTime);
    // Until this is true the end of the music is not looked for, and once it is, StepClock does
    // not call Play again.
    s.Field("initialize", &GameManager::initialize);
    // Keeps CheckEndOfMusic from ending a song a second time while it is being left.
    s.Field("goToEval", &GameManager::goToEval);
    s.Field("healthInitialized", &GameManager::healthInitialized);
    // StepPaused stops the music once its time reaches this. At 12.5, music paused at 12.3 plays
    // on for 0.2 seconds; at kNoRunOn, which is -100, any position is past it and the music stops
    // in the first paused frame.
    s.Field("forceAudioOn", &GameManager::forceAudioOn);
    // These three live in the LessonRecord held by the controller, hence the second member
    // pointer; they appear here as if they were its own.
    s.Field("tutorialLog", &GameManager::lessons, &LessonRecord::tutorialLog);
    s.Field("rewindThresholds", &GameManager::lessons, &LessonRecord::rewindThresholds);
    s.Field("tutorialPassed", &GameManager::lessons, &LessonRecord::tutorialPassed);
    // Has a getter alone, since the timer belongs to the lesson screen.
    s.Property("tutorialPopupTimer", [](GameManager& gm) { return gm.tutorialScreen->tutorialPopupTimer; });
    // setScroll writes this pair and then calls UpdateScrollSpeed. Setting either one by itself
    // does not make that call.
    s.Field("luaScrollMod", &GameManager::luaScrollMod);
    s.Field("luaScrollAuto", &GameManager::luaScrollAuto);
    s.Field("luaTransparencyMod", &GameManager::luaTransparencyMod);
    s.Field("BSFruitString", &GameManager::BSFruitString);
    s.Field("BadFruitString", &GameManager::BadFruitString);
    // A static member, so a plain address is passed where its neighbours pass a member pointer.
    s.Field("imagesFadeSprite", &imagesFadeSprite);
    s.Field("tapNoteStateDict", &GameManager::tapNoteStateDict);
    s.Field("slashNoteStateDict", &GameManager::slashNoteStateDict);
    s.Property("chart", [] { return GameState::CurrentChart; });
    // The chart is tested first, so this reads false when none is loaded.
    s.Property("isBrainShower", [] { return GameState::CurrentChart && GameState::CurrentChart->brainshower; });
    s.Property("screenSize", [] { return Screen::kSize; });
    DescribeField(s);
    DescribeJudging(s);

    s.Operation("UpdateScrollSpeed", &GameManager::UpdateScrollSpeed);
    s.Operation("SetupNotefield", &GameManager::SetupNotefield);
    s.Operation("SetupInput", &GameManager::SetupInput);
    s.Operation("SetupInitialCountdown", &GameManager::SetupInitialCountdown);
    s.Operation("preheatLaser", &GameManager::preheatLaser);
    s.Operation("initTicker", [] { Live().ticker->initTicker(); });
    s.Operation("updateHP", &GameManager::updateHP);
    // The method only makes a routine, which does nothing until it is started; bound directly,
    // like its neighbours, it would never be run from here.
    s.Operation("WaitToGoToEval", [](float waitTime) { Live().Start(Live().WaitToGoToEval(waitTime)); });
    s.Operation("ObfuscateMath", &GameManager::ObfuscateMath);
    s.Operation("GetTodaysFruit", [] { return Live().BSFruitString; });
    s.Operation("ModifyJumpText", [](float val) { Live().jumpMenu->ModifyJumpText(val); });
    s.Operation("CalculateBossHP", &GameManager::CalculateBossHP);
    s.Operation("endSong", &GameManager::endSong);
    s.Operation("SetMod", &GameManager::SetMod);
    s.Operation("EaseMod", &GameManager::EaseMod);
    s.Operation("SortLuaMods", &GameManager::SortLuaMods);
    s.Operation("SetAnswers", &GameManager::SetAnswers);
    s.Operation("ShowQuestionTextEvent", &GameManager::ShowQuestionTextEvent);
    s.Operation("HideQuestionTextEvent", &GameManager::HideQuestionTextEvent);
    s.Operation("CheckAnswerEvent", &GameManager::CheckAnswerEvent);
    s.Operation("SetTodaysFruit", &GameManager::SetTodaysFruit);
    s.Operation("SetObfuscatedFruitString", &GameManager::SetObfuscatedFruitString);
    s.Operation("setFade", &GameManager::setFade);
    s.Operation("setScroll", &GameManager::setScroll);
    s.Operation("setTransparency", &GameManager::setTransparency);
    s.Operation("ShowSpellcardText", &GameManager::ShowSpellcardText);
    s.Operation("HideSpellcardText", &GameManager::HideSpellcardText);
    s.Operation("HandleScreenshot", &GameManager::HandleScreenshot);
    s.Operation("checkTutorial", &GameManager::checkTutorial);
    s.Operation("incrementTutorial", &GameManager::incrementTutorial);
    s.Operation("failedTutorial", &GameManager::failedTutorial);
    s.Operation("showTutorialMessage", &GameManager::showTutorialMessage);
    s.Operation("reloadState", &GameManager::reloadState);
    s.Operation("hideTutorial", &GameManager::hideTutorial);
    s.Operation("ShakeCam", &GameManager::ShakeCam);
}

void GameManager::DescribeField(Schema<GameManager>& s) {
    // Every entry of kFieldMods becomes a field under its own name, so a mod added to that table
    // needs no line here.
    for (const NamedFieldMod& mod : kFieldMods) s.Field(std::string(mod.field), &GameManager::mods, mod.value);
    Forward(s, "speedMod", &GameManager::noteField, &NoteField::speedMod);
    Forward(s, "curNote", &GameManager::noteField, &NoteField::curNote);
    Forward(s, "curHold", &GameManager::noteField, &NoteField::curHold);
    s.Property("drawSize", [](GameManager& gm) { return gm.noteField->DrawSize(); });
    s.Property("drawSizeBack", [] { return NoteField::drawSizeBack; });
    // Counts tap notes alone; the cast turns the container's unsigned size into a plain int.
    s.Property("noteCacheSize",
               [](GameManager& gm) { return static_cast<int>(gm.noteField->Notes(NoteKind::Tap).size()); });
    s.Property("colScale", [] { return FieldLayout::colScale; });
    s.Property("colSpacing", [] { return FieldLayout::colSpacing; });

    // Replaces the whole set with a default one, so no mod set earlier survives.
    s.Operation("InitMods", [] { Live().mods = {}; });
    // Without mods the two beats play no part, and the answer is the column's fixed place.
    s.Operation("GetXPosition", [](float beat, float currentBeat, int column, bool withMods) {
        return withMods ? LayoutAt(currentBeat).GetXPosition(beat, column) : FieldLayout::ColumnX(column);
    });
    // The column is accepted but unused, here and in GetRotation: both depend on the beat alone,
    // so notes on one beat share a height and an angle.
    s.Operation("GetYPosition",
                [](float beat, float currentBeat, int) { return LayoutAt(currentBeat).GetYPosition(beat); });
    s.Operation("GetRotation",
                [](float beat, float currentBeat, int) { return LayoutAt(currentBeat).GetRotation(beat); });
}

void GameManager::DescribeJudging(Schema<GameManager>& s) {
    Forward(s, "autoplay", &GameManager::judge, &NoteJudge::autoplay);
    Forward(s, "touchIDLeniencyLimit", &GameManager::touchInput, &TouchInput::touchIDLeniencyLimit);
    Forward(s, "BSCorrectAnswers", &GameManager::quiz, &Quiz::BSCorrectAnswers);
    Forward(s, "BSWrongAnswers", &GameManager::quiz, &Quiz::BSWrongAnswers);
    s.Property("touchColumnsHeld", &GameManager::touchColumnsHeld);
    // Indexed by finger: entry 2 is what the judge's holds give for finger 2. The array is filled
    // on each read and returned by value, so it is a snapshot that does not follow later touches.
    s.Property("touchIdShouldBeHolding", [](GameManager& gm) {
        std::array<int, Input::kMaxFingers> notes{};
        for (int finger = 0; finger < Input::kMaxFingers; ++finger) notes[finger] = gm.judge->holds.NoteOf(finger);
        return notes;
    });

    // Only the world x picks the column, so a touch counts for its column at any height.
    s.Operation("GetColumnForTouch", [](Vec2 pixel) { return ColumnAt(Live().mainCamera->ScreenToWorld(pixel).x); });
    // The comparison is strict: a touch exactly on the bar line is not in the area.
    s.Operation("TouchPositionIsInBottomArea", [](Vec2 pixel) { return pixel.y < GameState::BarLine(); });
    s.Operation("GetTimingWindow",
                [](Judgment grade, Looseness loose) { return TimingWindows::InForce().GetTimingWindow(grade, loose); });
    s.Operation("GetNoteJudgment", [](float dev) { return TimingWindows::InForce().GetNoteJudgment(dev); });
    s.Operation("GetOKJudgment",
                [](float dev, Looseness loose) { return TimingWindows::InForce().GetOKJudgment(dev, loose); });
    // The looseness is taken, as in GetOKJudgment, but mines are graded on the deviation alone.
    s.Operation("GetMineJudgment", [](float dev, Looseness) { return TimingWindows::InForce().GetMineJudgment(dev); });
    s.Operation("processJudgmentBatsu", &processJudgmentBatsu);
    // The argument is ignored. An empty result from checkMiss comes out as MISS, so the caller
    // gets a grade in either case.
    s.Operation("checkMiss", [](bool) { return checkMiss().value_or(Judgment::MISS); });
    // Regroups the arguments: offset and slash travel together as the hit's details, and the sound
    // flag moves to the end. Keep this in mind when changing either signature, as two of the four
    // are bools.
    s.Operation("_HitNote", [](Judgment grade, float laserOffset, bool playHitsound, bool slash) {
        CountHit(grade, {laserOffset, slash}, playHitsound);
    });
    s.Operation("_Miss", &CountMiss);
    // Checks at once, whereas CheckAnswerEvent queues a check for a given beat.
    s.Operation("CheckAnswers", [](int needed) { Live().quiz->CheckAnswers(needed); });
}

}  // namespace vf
