#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/chart/challenge.h"
#include "core/chart/song.h"
#include "core/state/play_enums.h"
#include "platform/scene/ref.h"

namespace vf {

class AudioSource;
class Boss;
class GameManager;
class TransitionGates;
struct CrownEvent;
struct SongData;
struct SongList;

/// The most verses that a song can have.
inline constexpr int kMaxVerses = 5;

/// A chart's tier is its rating rounded down.
inline constexpr int kTierCount = 25;

/// The blackboard that every scene reads and writes. It lasts as long as the process; only the settings are saved.
class GameState {
public:
    static void Describe(Schema<GameState>& s);

    /// Clears what belongs to one run of a song. The choices that led to it stay, so that it can be played again.
    static void Reset();

    /// Angel mode is a softened run that earns nothing.
    static bool IsAngelMode() { return GameMode == "angel"; }
    /// A practice run cannot be lost, and has no results.
    static bool IsPractising() { return GameMode == "practice" && PracticeVerse >= 0; }
    static bool IsChallenge(std::string_view id) { return CurrentChallenge && CurrentChallenge->ID == id; }
    /// The chosen song has this code, packaged or as a ".gmd" file of the developer song select.
    static bool IsSong(std::string_view code);

    // Settings (settings.cpp)

    static constexpr float DefaultOffset = -0.05f;
    static inline float GlobalOffset = DefaultOffset;  ///< Seconds added to song time before it is mapped to beats.
    static inline float VisualDelay = 0;               ///< Seconds by which the drawn notes lag the judged clock.
    static inline bool AutoScrollSpeed = false;        ///< Scroll at `ScrollSpeedBPM` whatever the song's tempo.
    static inline float ScrollSpeedStandard = 1;
    static inline float ScrollSpeedBPM = 120;
    static inline float MusicVolume = 50;  ///< 0 to 100, like the next two.
    static inline float SFXVolume = 50;
    static inline float HitVolume = 50;
    static inline int TextSpeed = 1;
    static inline int Autoscroll = 0;
    static inline bool ModelLite = true;
    static inline int AudioBuffer = 1;  ///< 0, 1 and 2 mix 256, 512 and 1024 samples at a time.
    static inline bool GFXLite = false;
    static inline bool DockIndicator = true;
    static inline bool DashRegrab = true;
    static inline bool LegacyBar = false;  ///< Note touches count below `bottomTouchArea`, not `bottomBarArea`.

    /// Both read the save file again first, which drops unsaved changes to `SaveManager::save`.
    static void loadSettings();
    static void saveSettings();
    static void updateBuffer();
    /// Reads the packaged pattern scripts, once (patterns/lua/script_library.cpp).
    static void initLuaScripts();
    /// Goes back to the default offset if that would have fitted the logged hits better.
    static void sanityCheckOffset();

    /// The three volume settings as the volumes of audio sources.
    static float MusicGain();
    static float SFXGain();
    static float HitGain();

    // Choices leading into a song

    static inline std::shared_ptr<SongData> CurrentSongData;
    static inline std::shared_ptr<Song> CurrentSong;
    static inline std::shared_ptr<Chart> CurrentChart;
    static inline Difficulty CurrentDifficulty = Difficulty::EASY;
    static inline int preferredDiff = 0;                    ///< The difficulty last tapped.
    static inline std::string GameMode = "standard";        ///< Or "practice", "challenge" or "angel".
    static inline std::string GameModeMemory = "standard";  ///< The mode that the song select opens with.
    static inline int PracticeVerse = -1;                   ///< -1 outside practice.
    static inline std::optional<Challenge> CurrentChallenge;
    static inline float MusicRate = 1;  ///< Every conversion of beats to seconds divides by it.
    static inline std::shared_ptr<CrownEvent> SelectedEvent;
    static inline std::string Folder = "None";
    static inline std::string CachedFolder = "n/a";  ///< Held aside during a story battle or the tutorial.
    static inline bool SpentCoinz = false;
    static inline int NumCoinzSpent = 0;
    static inline bool DropBoost = false;
    static inline bool EventPassBoost = false;  ///< Doubles the rewards. The birthday buff comes with the two below.
    static inline float CoinzEXPMod = 0.125f;
    static inline float CoinzDropMod = 0.0625f;
    static inline bool Tutorial = false;
    static inline bool StoryBattle = false;
    static inline bool conquering = false;  ///< This run is a conqueror trial.

    static void SetCurrentSongData(std::shared_ptr<SongData> data) { CurrentSongData = std::move(data); }
    static void SetCurrentSong(std::shared_ptr<Song> song) { CurrentSong = std::move(song); }
    static void SetCurrentChart(std::shared_ptr<Chart> chart) { CurrentChart = std::move(chart); }
    /// Puts a song on at EASY for a run of its own: no practice, no challenge, nothing paid yet.
    static void ChooseSong(std::shared_ptr<SongData> data);
    /// A run that costs nothing: no coinz, no drop boost, and the rewards of a play that buys no boost.
    static void ForgetPayment();
    /// Plays in `folder` while the player's own is held aside, for a story battle or the tutorial. After a lost battle
    /// it is aside already, and stays so.
    static void BorrowFolder(std::string folder);
    static void ReturnFolder();

    // Song clock (song_clock.cpp)

    static inline float CurrentTime = 0;  ///< Seconds; the audio starts at 0.
    static inline float CurrentBeat = 0;
    static inline float CurrentVisibleBeat = 0;  ///< The beat that is drawn.
    static inline float LastBeat = 0;
    static inline float DeltaBeat = 0;
    static inline float CurrentBPM = 60;
    static inline float CurrentBPS = 1;
    static inline float targetCountdown = 0;  ///< The beat on which the count-in ends.

    static inline float OldSampleTime = 0;  ///< The audio's position at the last snap.
    /// What the rounding of `CurrentTime` has lost so far, which the next frame adds back (seconds).
    static inline float ClockCarry = 0;
    static inline int ResyncCount = 0;
    static inline int ResyncMaxBeforeDisable = 20;
    static inline float ResyncFlushDelay = 2.5f;  ///< Seconds of play after which one snap is forgiven.
    static inline float ResyncTimer = 0;
    static inline ResyncModePref SavedResyncMode = ResyncModePref::Auto;
    static inline ResyncModePref CurrentResyncMode = ResyncModePref::Auto;

    /// Advances the clock by one frame and, once the music has started, snaps it to the audio if they drift apart.
    static void UpdateTime(const AudioSource& music, bool musicStarted);
    /// The two halves of that.
    static void AdvanceClock(float frameSeconds, float pitch);
    static void Resync(float audioTime);
    /// Derives the beats from the clock, ends verses and runs the count-in.
    static void UpdateBeat();
    static void SetCurrentBeat(float beat);
    static float SetSongTime(float time) { return CurrentTime = time; }
    static float GetSongTime() { return CurrentTime; }
    static float GetSongBeat() { return CurrentBeat; }
    static float GetDeltaBeat() { return DeltaBeat; }

    // Pause (pause.cpp)

    static inline bool paused = false;  ///< Stays set during the countdown that resumes play.
    static inline bool unpausing = false;
    static inline float pauseCountdown = 0;  ///< Seconds left of that countdown.
    static inline bool gameover = false;
    static inline bool TutorialMessage = false;  ///< A lesson is on screen.

    /// Pauses, or starts or interrupts the countdown. The play loop ends the countdown.
    static void Pause();

    // The tutorial (core/tutorial/lessons.cpp)

    /// Counts a hit against the current lesson.
    static void LogTutorial();
    /// Fails it, and shows it again.
    static void ShowTutorial();

    // Scoring (scoring.cpp)

    template <class T>
    using PerVerse = std::array<T, kMaxVerses>;

    static inline int CurrentVerse = 0;
    static inline PerVerse<int> VerseScore{};
    static inline PerVerse<float> VerseTP{};
    static inline PerVerse<float> MaxVerseTP{};
    static inline PerVerse<int> VerseCombo{};
    static inline PerVerse<int> MaxVerseCombo{};
    static inline PerVerse<Star> VerseStar{};
    static inline std::array<std::map<Judgment, int>, kMaxVerses + 1> JudgmentCounts;
    static inline std::map<Judgment, std::vector<float>> OffsetLog;  ///< Seconds, positive when early; whole song.
    static inline Judgment lastJudgment = Judgment::S_RADIANT;
    static inline int DanmakuHits = 0;

    /// The current verse's entry in each table.
    static int& Score() { return VerseScore.at(CurrentVerse); }
    static float& TP() { return VerseTP.at(CurrentVerse); }
    static float& MaxTP() { return MaxVerseTP.at(CurrentVerse); }
    static int& Combo() { return VerseCombo.at(CurrentVerse); }
    static int& MaxCombo() { return MaxVerseCombo.at(CurrentVerse); }
    static Star& CurrentStar() { return VerseStar.at(CurrentVerse); }
    static const std::map<Judgment, int>& CurrentJudgmentCounts() { return JudgmentCounts.at(CurrentVerse); }

    static void ResetVerseInfo();
    static void ResetThisVerse();
    /// These act on the current verse and return the new value.
    static int IncreaseScore(int amount);
    static float IncreaseTP(Judgment judgment);
    static int IncreaseCombo(int amount);
    static int BreakCombo();
    static int IncreaseJudgment(Judgment judgment, int amount);
    static Star DemoteStar(Judgment judgment);
    /// Awards the verse's star; for when its boss health is emptied.
    static Star PromoteStar();
    static void LogOffset(Judgment judgment, float seconds);
    /// The verse has had no `RADIANT`, `SPARK` or `MISS` so far.
    static bool IsVerseFlawless();

    // The play scene

    static inline Ref<GameManager> gameManager;
    static inline Ref<vf::Boss> Boss;
    static inline float distorting = 0;  ///< Peak strength of the running screen glitch.
    static inline float BulletFade = 1;
    static inline bool songEnding = false;
    static inline bool fadingOut = false;  ///< A practice run is fading to the song select.
    static inline bool luaLoaded = false;

    /// Shows the play scene's error box.
    static void LuaError(std::string text);

    static inline float bottomTouchArea = 0;  ///< Top of the note band, in pixels from the bottom, like the next two.
    static inline float bottomBarArea = 0;
    static inline float topTouchArea = 0;
    /// Touches below this height play notes; those at it or above steer the avatar.
    static float BarLine() { return LegacyBar ? bottomTouchArea : bottomBarArea; }

    /// Starts the screen glitch for a hit that left `life`, unless a stronger one is running (glitch.cpp).
    static void DamageDistort(DamageType type, int life);

    // Marks that the results read

    static inline bool failedSong = false;
    static inline bool fatalist = true;  ///< Every verse so far ended with at most 1 life.
    static inline int lifeSupport = 0;   ///< In this verse: 1 healed from 1 life, 2 then filled up. -1 once missed.
    static inline bool OGS = true;       ///< No damage taken while the verse's boss still had health.
    static inline int transFlag = 0;     ///< The last clear was under a title of 1 Hakuno's, 2 Hitori's, 0 neither's.
    static inline std::string AngelSong = "n/a";  ///< The song failed `AngelChain` times in a row.
    static inline int AngelChain = 0;
    static inline std::string SpookyHalloween;                  ///< The outfit in which "halloween" was last played.
    static inline std::vector<std::string> conquerorSongCodes;  ///< Trials passed in a row.
    static inline bool AskForReview = false;

    // Scene changes

    static inline Ref<TransitionGates> Gates;
    static inline bool GatesClosed = false;  ///< Controls that change scene ignore input meanwhile.
    static inline bool assetsLoaded = true;  ///< The gates wait for this and for `VNLoaded`.
    static inline bool VNLoaded = true;
    static inline bool UseTitleOnGates = false;
    static inline std::string CurrentSongTitle;
    static inline std::string CurrentChartMaker;
    static inline int WardrobeLoadedCount = 0;  ///< Whatever shows outfit data refreshes when this changes.

    // Story

    static inline bool FirstBoot = false;
    static inline bool ArchivesArea = false;  ///< The running conversation is a replay from the archives.
    static inline bool CalibrationActive = false;
    static inline std::string VNScript;  ///< The script that started the story battle.
    static inline std::string StoryTab;  ///< The tab of the story menu to reopen.
    static inline bool SkipEnabled = false;
    static inline bool SkipCalibrationPassed = false;
    static inline int Ending = 0;  ///< Handed from the story to the title screen.

    /// Names that the player's character cannot take, in any letter case.
    static const std::array<std::string_view, 25> bannedNames;
    static bool IsBannedName(std::string_view name);

    // Online

    static inline std::string debugMessage = "Debug messages go here";  ///< The options screen's status line.
    static inline bool freshToken = false;               ///< Just signed in: stored records are still to be uploaded.
    static inline std::vector<double> cloudTimesBackup;  ///< Held aside while a cloud load replaces the save record.
    static inline bool InterstitialFailsafe = false;     ///< An interstitial advert is showing.

    // Player rating (progress/rating/herz.cpp). The Ura set adds the special songs.

    static inline std::vector<ShallowSong> allSongs;
    static inline std::vector<ShallowSong> allSongsUra;
    static inline std::array<int, kTierCount> allSongDifficultyTiers{};  ///< Charts in each tier.
    static inline std::array<int, kTierCount> allSongDifficultyTiersUra{};
    static inline int highestDifficulty = -1;
    static inline int highestDifficultyUra = -1;
    static inline int herz = 0;
    static inline int uraHerz = 0;

    static void resetHerzSettings();
    /// Builds the song sets unless they are built, then rates and saves.
    static void initHerzSettings(const SongList& songs);
    /// Rates the stored records and unlocks level titles. The caller saves.
    static void updateHerz();

    // Developer switches

    static inline bool autoplay = false;
    static inline bool invuln = false;
    static inline bool uglySongSelect = false;  ///< The developer song select stands in for the usual one.
    static inline std::string DebugText;
};

}  // namespace vf
