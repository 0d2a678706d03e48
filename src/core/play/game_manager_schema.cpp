#include "core/chart/song_data.h"
#include "core/field/mod_controller.h"
#include "core/field/note_field.h"
#include "core/field/tiny_pump.h"
#include "core/hud/glitch_effects.h"
#include "core/hud/ticker.h"
#include "core/judging/note_judge.h"
#include "core/judging/touch_input.h"
#include "core/play/game_manager.h"
#include "core/play/jump_box.h"
#include "core/play/quiz.h"
#include "core/tutorial/lesson_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/bullets/danmaku_manager.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace vf {

void GameManager::Describe(Schema<GameManager>& s) {
    s.Field("DefaultSongData", &GameManager::DefaultSongData);
    s.Field("DefaultDifficulty", &GameManager::DefaultDifficulty);
    s.Field("mainCamera", &GameManager::mainCamera);
    s.Field("music", &GameManager::music);
    s.Field("modController", &GameManager::modController);
    s.Field("noteField", &GameManager::noteField);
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

    s.Field("songBeat", &GameManager::songBeat);
    s.Field("songTime", &GameManager::songTime);
    s.Field("initialize", &GameManager::initialize);
    s.Field("goToEval", &GameManager::goToEval);
    s.Field("healthInitialized", &GameManager::healthInitialized);
    s.Field("forceAudioOn", &GameManager::forceAudioOn);
    s.Field("tutorialLog", &GameManager::lessons, &LessonRecord::tutorialLog);
    s.Field("rewindThresholds", &GameManager::lessons, &LessonRecord::rewindThresholds);
    s.Field("tutorialPassed", &GameManager::lessons, &LessonRecord::tutorialPassed);
    s.Field("luaScrollMod", &GameManager::luaScrollMod);
    s.Field("luaScrollAuto", &GameManager::luaScrollAuto);
    s.Field("luaTransparencyMod", &GameManager::luaTransparencyMod);
    s.Field("BSFruitString", &GameManager::BSFruitString);
    s.Field("BadFruitString", &GameManager::BadFruitString);
    s.Field("imagesFadeSprite", &imagesFadeSprite);
    s.Property("speedMod", [](GameManager& gm) { return gm.noteField->speedMod; });
    s.Property("drawSize", [](GameManager& gm) { return gm.noteField->DrawSize(); });
    s.Property("touchColumnsHeld", &GameManager::touchColumnsHeld);
    s.Property(
        "autoplay", [](GameManager& gm) { return gm.judge->autoplay; },
        [](GameManager& gm, bool on) { gm.judge->autoplay = on; });
    for (const NamedFieldMod& mod : kFieldMods) s.Field(std::string(mod.field), &GameManager::mods, mod.value);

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
    s.Operation("hideTutorial", &GameManager::hideTutorial);
    s.Operation("ShakeCam", &GameManager::ShakeCam);
}

}  // namespace vf
