/*
 * Registers the shared state of GameState with a schema under text names. Fields are given by
 * address, properties go through functions, and operations are callable functions. The text is
 * separate from the identifier, so renaming a member does not change the name it is registered
 * under. Writing a field runs none of the code that normally goes with a change, so state that
 * must move together is better changed through the operations.
 */
#include "core/chart/chart.h"
#include "core/chart/song_data.h"
#include "core/chart/song_list.h"
#include "core/gates/transition_gates.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/crown_event.h"

namespace vf {

void GameState::Describe(Schema<GameState>& s) {
    // This field and the fifteen after it are the settings that loadSettings and saveSettings
    // copy, in the same order. A new value lasts beyond the session only once saveSettings has
    // run.
    s.Field("GlobalOffset", &GlobalOffset);
    s.Field("VisualDelay", &VisualDelay);
    s.Field("AutoScrollSpeed", &AutoScrollSpeed);
    s.Field("ScrollSpeedStandard", &ScrollSpeedStandard);
    s.Field("ScrollSpeedBPM", &ScrollSpeedBPM);
    s.Field("MusicVolume", &MusicVolume);
    // The audio gets a new value only when loadSettings or saveSettings passes on SFXGain, where
    // 50 is a gain of 1.
    s.Field("SFXVolume", &SFXVolume);
    s.Field("HitVolume", &HitVolume);
    s.Field("TextSpeed", &TextSpeed);
    s.Field("Autoscroll", &Autoscroll);
    s.Field("ModelLite", &ModelLite);
    // A choice and not a size: 1 means 512 samples, 2 means 1024 and anything else 256. It takes
    // effect in updateBuffer.
    s.Field("AudioBuffer", &AudioBuffer);
    s.Field("GFXLite", &GFXLite);
    s.Field("DockIndicator", &DockIndicator);
    s.Field("DashRegrab", &DashRegrab);
    s.Field("LegacyBar", &LegacyBar);
    s.Field("CurrentSongData", &CurrentSongData);
    s.Field("CurrentSong", &CurrentSong);
    s.Field("CurrentChart", &CurrentChart);
    s.Field("CurrentDifficulty", &CurrentDifficulty);
    s.Field("preferredDiff", &preferredDiff);
    s.Field("GameMode", &GameMode);
    s.Field("GameModeMemory", &GameModeMemory);
    s.Field("PracticeVerse", &PracticeVerse);
    s.Field("CurrentChallenge", &CurrentChallenge);
    s.Field("MusicRate", &MusicRate);
    s.Field("SelectedEvent", &SelectedEvent);
    s.Field("Folder", &Folder);
    s.Field("CachedFolder", &CachedFolder);
    s.Field("SpentCoinz", &SpentCoinz);
    s.Field("NumCoinzSpent", &NumCoinzSpent);
    s.Field("DropBoost", &DropBoost);
    s.Field("EventPassBoost", &EventPassBoost);
    s.Field("CoinzEXPMod", &CoinzEXPMod);
    s.Field("CoinzDropMod", &CoinzDropMod);
    s.Field("Tutorial", &Tutorial);
    s.Field("StoryBattle", &StoryBattle);
    s.Field("conquering", &conquering);
    // In seconds, while the beats below follow from it through the chart. SetCurrentBeat moves
    // time and beats together and clears the rounding carry, which a write to this field alone
    // does not.
    s.Field("CurrentTime", &CurrentTime);
    s.Field("CurrentBeat", &CurrentBeat);
    s.Field("CurrentVisibleBeat", &CurrentVisibleBeat);
    // The beat at the end of the previous UpdateBeat, from which DeltaBeat and the count-in cues
    // are measured.
    s.Field("LastBeat", &LastBeat);
    s.Field("DeltaBeat", &DeltaBeat);
    s.Field("CurrentBPM", &CurrentBPM);
    s.Field("CurrentBPS", &CurrentBPS);
    // The beat that the count-in leads up to. UpdateBeat sets it to 0 once it is reached.
    s.Field("targetCountdown", &targetCountdown);
    // The audio position of the last snap; the clock does not snap to the same position twice in a
    // row.
    s.Field("OldSampleTime", &OldSampleTime);
    // In Auto mode, each snap after the first second adds one and each ResyncFlushDelay seconds
    // take one away. When the count passes ResyncMaxBeforeDisable, CurrentResyncMode changes to
    // Once.
    s.Field("ResyncCount", &ResyncCount);
    s.Field("ResyncMaxBeforeDisable", &ResyncMaxBeforeDisable);
    s.Field("ResyncFlushDelay", &ResyncFlushDelay);
    s.Field("ResyncTimer", &ResyncTimer);
    s.Field("SavedResyncMode", &SavedResyncMode);
    s.Field("CurrentResyncMode", &CurrentResyncMode);
    // Stays true through the countdown, when unpausing is true as well, so code that must tell a
    // halt from a countdown has to read both.
    s.Field("paused", &paused);
    s.Field("unpausing", &unpausing);
    // In seconds, worked out from the BPM when the countdown begins.
    s.Field("pauseCountdown", &pauseCountdown);
    s.Field("gameover", &gameover);
    // True from the moment a lesson is shown until hideTutorial takes it away.
    s.Field("TutorialMessage", &TutorialMessage);
    s.Field("CurrentVerse", &CurrentVerse);
    s.Field("VerseScore", &VerseScore);
    s.Field("VerseTP", &VerseTP);
    s.Field("MaxVerseTP", &MaxVerseTP);
    s.Field("VerseCombo", &VerseCombo);
    s.Field("MaxVerseCombo", &MaxVerseCombo);
    s.Field("VerseStar", &VerseStar);
    // One map of counts for each verse, picked by CurrentVerse.
    s.Field("JudgmentCounts", &JudgmentCounts);
    // Timing offsets in seconds, grouped by judgment and not by verse. Neither verse reset clears
    // them.
    s.Field("OffsetLog", &OffsetLog);
    s.Field("lastJudgment", &lastJudgment);
    s.Field("DanmakuHits", &DanmakuHits);
    s.Field("distorting", &distorting);
    s.Field("BulletFade", &BulletFade);
    s.Field("songEnding", &songEnding);
    s.Field("fadingOut", &fadingOut);
    s.Field("luaLoaded", &luaLoaded);
    s.Field("bottomTouchArea", &bottomTouchArea);
    s.Field("bottomBarArea", &bottomBarArea);
    s.Field("topTouchArea", &topTouchArea);
    s.Field("failedSong", &failedSong);
    s.Field("fatalist", &fatalist);
    // When a verse gives way to the next, 2 becomes 0 and any other value becomes -1.
    s.Field("lifeSupport", &lifeSupport);
    s.Field("OGS", &OGS);
    s.Field("transFlag", &transFlag);
    s.Field("AngelSong", &AngelSong);
    s.Field("AngelChain", &AngelChain);
    s.Field("SpookyHalloween", &SpookyHalloween);
    s.Field("conquerorSongCodes", &conquerorSongCodes);
    s.Field("AskForReview", &AskForReview);
    s.Field("gameManager", &gameManager);
    s.Field("Boss", &Boss);
    s.Field("Gates", &Gates);
    s.Field("GatesClosed", &GatesClosed);
    s.Field("assetsLoaded", &assetsLoaded);
    s.Field("VNLoaded", &VNLoaded);
    s.Field("UseTitleOnGates", &UseTitleOnGates);
    s.Field("CurrentSongTitle", &CurrentSongTitle);
    s.Field("CurrentChartMaker", &CurrentChartMaker);
    s.Field("WardrobeLoadedCount", &WardrobeLoadedCount);
    s.Field("FirstBoot", &FirstBoot);
    s.Field("ArchivesArea", &ArchivesArea);
    s.Field("CalibrationActive", &CalibrationActive);
    s.Field("VNScript", &VNScript);
    s.Field("StoryTab", &StoryTab);
    s.Field("SkipEnabled", &SkipEnabled);
    s.Field("SkipCalibrationPassed", &SkipCalibrationPassed);
    s.Field("Ending", &Ending);
    s.Field("debugMessage", &debugMessage);
    s.Field("freshToken", &freshToken);
    s.Field("cloudTimesBackup", &cloudTimesBackup);
    s.Field("InterstitialFailsafe", &InterstitialFailsafe);
    s.Field("allSongs", &allSongs);
    s.Field("allSongsUra", &allSongsUra);
    s.Field("allSongDifficultyTiers", &allSongDifficultyTiers);
    s.Field("allSongDifficultyTiersUra", &allSongDifficultyTiersUra);
    s.Field("highestDifficulty", &highestDifficulty);
    s.Field("highestDifficultyUra", &highestDifficultyUra);
    s.Field("herz", &herz);
    s.Field("uraHerz", &uraHerz);
    s.Field("autoplay", &autoplay);
    s.Field("invuln", &invuln);
    s.Field("uglySongSelect", &uglySongSelect);
    s.Field("DebugText", &DebugText);

    // Has a getter and no setter, so the schema is given no way to write it.
    s.Property("DefaultOffset", [] { return DefaultOffset; });
    // Builds a new vector on each read, so changes to the result do not reach the list itself.
    s.Property("bannedNames", [] { return std::vector<std::string>(bannedNames.begin(), bannedNames.end()); });
    // Score returns a reference, so the same function serves as getter and, through assignment, as
    // setter. The properties down to CurrentStar work alike.
    s.Property("Score", &Score, [](int value) { Score() = value; });
    s.Property("TP", &TP, [](float value) { TP() = value; });
    s.Property("MaxTP", &MaxTP, [](float value) { MaxTP() = value; });
    s.Property("Combo", &Combo, [](int value) { Combo() = value; });
    s.Property("MaxCombo", &MaxCombo, [](int value) { MaxCombo() = value; });
    s.Property("CurrentStar", &CurrentStar, [](Star value) { CurrentStar() = value; });
    s.Property("CurrentJudgmentCounts", &CurrentJudgmentCounts);

    s.Operation("Reset", &Reset);
    s.Operation("loadSettings", &loadSettings);
    s.Operation("saveSettings", &saveSettings);
    s.Operation("updateBuffer", &updateBuffer);
    s.Operation("sanityCheckOffset", &sanityCheckOffset);
    s.Operation("SetCurrentSongData", &SetCurrentSongData);
    // Does nothing while there is no chart, since the chart is what turns a beat into a time.
    s.Operation("SetCurrentBeat", &SetCurrentBeat);
    s.Operation("SetSongTime", &SetSongTime);
    s.Operation("GetSongTime", &GetSongTime);
    s.Operation("GetSongBeat", &GetSongBeat);
    s.Operation("GetDeltaBeat", &GetDeltaBeat);
    s.Operation("UpdateBeat", &UpdateBeat);
    s.Operation("DamageDistort", &DamageDistort);
    s.Operation("LogTutorial", &LogTutorial);
    s.Operation("ShowTutorial", &ShowTutorial);
    s.Operation("LuaError", &LuaError);
    s.Operation("Pause", &Pause);
    // Clears every verse and goes back to verse 0, whereas ResetThisVerse clears the current one
    // and stays on it.
    s.Operation("ResetVerseInfo", &ResetVerseInfo);
    s.Operation("ResetThisVerse", &ResetThisVerse);
    s.Operation("IncreaseScore", &IncreaseScore);
    s.Operation("IncreaseTP", &IncreaseTP);
    s.Operation("IncreaseCombo", &IncreaseCombo);
    s.Operation("BreakCombo", &BreakCombo);
    s.Operation("IncreaseJudgment", &IncreaseJudgment);
    s.Operation("DemoteStar", &DemoteStar);
    s.Operation("PromoteStar", &PromoteStar);
    s.Operation("LogOffset", &LogOffset);
    s.Operation("resetHerzSettings", &resetHerzSettings);
    // The wrapper fetches the catalogue at the time of the call, so the operation itself takes no
    // argument.
    s.Operation("initHerzSettings", [] { initHerzSettings(SongList::Catalogue()); });
    s.Operation("updateHerz", &updateHerz);
}

}  // namespace vf
