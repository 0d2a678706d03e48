#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/chart/chart.h"
#include "core/field/field_mods.h"
#include "core/state/play_enums.h"
#include "core/tutorial/lesson_record.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace vf {

class AnalogGlitch;
class AudioSource;
class Camera;
class DanmakuManager;
class DigitalGlitch;
class Image;
class JumpBox;
class Label;
class LessonScreen;
class ModController;
class NoteField;
class NoteJudge;
class Quiz;
class Ticker;
class TinyPump;
class TouchInput;
struct SongData;

/// The controller of the scene "RhythmGame". It sets a song up, steps the scene's parts in their order and ends the
/// song; the play state, the boss, the avatar and the minigame stage reach those parts through it.
class GameManager final : public Component {
public:
    /// After the modifier controller, the song clock's step and the avatar, before the boss's pattern engine.
    static constexpr int kOrder = -10;
    /// What became of the notes on each beat: `kHit` or `kMissed`. Kept only for the minigame song.
    using NoteStates = std::map<float, int>;
    static constexpr int kHit = 0, kMissed = 1;
    static constexpr float kNoRunOn = -100;
    static constexpr float kEndFadeSeconds = 0.25f;

    static void Describe(Schema<GameManager>& s);
    /// The current song's boss: no field of the scene names its template, which is made as the scene wakes.
    static void PreloadPictures();

    // Set-up (game_manager.cpp)

    /// Builds the note field afresh, to spawn from the chart's first note.
    void SetupNotefield();
    void SetupInput();
    /// Puts the clock `beats` before `target`, where the count-in ends. The music starts again with the next frame.
    void SetupInitialCountdown(float beats, float target);
    /// Makes the song's boss, which replaces any other, and hands it its pattern script.
    void SpawnBoss();
    void UpdateScrollSpeed();
    /// Fires an invisible beam, so that the first real one does not stall on its set-up.
    static void preheatLaser();

    // Boss health (boss_health.cpp)

    void CalculateBossHP();
    /// Corrects it for slash notes and quiz answers, once the pattern events are known.
    void updateHP();

    // The ways a song ends (song_end.cpp)

    /// Cuts the music and ends the song at once.
    void endSong();
    /// Ends it after a fade of `waitTime` seconds.
    void BeginEnd(float waitTime);
    /// Fades to white over `waitTime` seconds and leaves the scene. The caller starts it.
    Routine WaitToGoToEval(float waitTime);
    /// The screen glitch after a hit that left `life`; at none it ends the song as failed. The caller starts it.
    Routine DamageDistort(float distortionPeak, int life);

    // What patterns and the minigame stage can do to the screen (play_events.cpp)

    void SetMod(float beat, std::string name, float value);
    void EaseMod(float beat, float length, std::string name, float value, int ease);
    void SortLuaMods();
    /// `answers` is "text,flag;text,flag;..." by column, where the flag 1 marks a correct one.
    void SetAnswers(float beat, std::string_view answers, float textSize);
    void ShowQuestionTextEvent(float beat, std::string text);
    void HideQuestionTextEvent(float beat);
    void CheckAnswerEvent(float beat, int numNeeded);
    void SetTodaysFruit(std::string text) { BSFruitString = std::move(text); }
    void SetObfuscatedFruitString(std::string text) { BadFruitString = std::move(text); }
    /// Hides the answers on screen, so that pausing buys no time to think.
    void ObfuscateMath();
    void setFade(float ratio);
    /// `speed` multiplies the player's scroll speed, or with `absolute` replaces it.
    void setScroll(float speed, bool absolute);
    void setTransparency(float ratio) { luaTransparencyMod = ratio; }
    void ShowSpellcardText(std::string_view text);
    void HideSpellcardText();
    /// In the songs that play with it, makes a still of the screen the picture of the fade. It starts by itself.
    void HandleScreenshot();
    void ShakeCam(float duration, float magnitude, int vibrato, float randomness);
    void ShowError(std::string_view text);

    // The tutorial, in which each verse is a lesson (tutorial/lessons.cpp)

    /// At a verse's end: shows the next lesson, or the same again, or ends the run.
    void checkTutorial(int verse);
    /// Counts a hit against a verse.
    void incrementTutorial(int verse);
    /// Fails a verse on the spot.
    void failedTutorial(int verse);
    /// Dismisses the lesson, and counts in to its verse.
    void hideTutorial();

    /// Moves the clock on and starts the music, unless play is paused. `SongClockStep` calls it before the avatar's
    /// step, which comes before this controller's own.
    void StepClock();

    /// Whether a finger is on each column in this frame.
    const std::array<bool, kColumnCount>& touchColumnsHeld() const;

    // The scene's parts
    Ref<Camera> mainCamera;
    Ref<AudioSource> music;
    Ref<ModController> modController;
    Ref<NoteField> noteField;
    Ref<DanmakuManager> danmakuManager;
    Ref<TinyPump> tinyPump;
    Ref<JumpBox> jumpMenu;
    Ref<AnalogGlitch> analogGlitchController;
    Ref<DigitalGlitch> digitalGlitchController;
    /// Covers the screen when the song ends. It shows `fadeSprite` unless a screenshot has replaced that.
    Ref<Image> GOFade;
    /// They outlast the scene: the results open behind the picture that play ended on.
    static inline Sprite fadeSprite, imagesFadeSprite;

    /// The clock as of the last frame that was played.
    float songBeat = 0, songTime = 0;
    bool initialize = false;  ///< The music has been started.
    bool goToEval = false;    ///< The song is over and the scene is being left.
    /// A pause lets the music run on until it reaches this many seconds.
    float forceAudioOn = kNoRunOn;

    FieldMods mods;
    float luaTransparencyMod = 1;  ///< A factor on the alpha of notes and holds.
    NoteStates tapNoteStateDict, slashNoteStateDict;
    std::string BSFruitString, BadFruitString;

private:
    int Order() const override { return kOrder; }
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool away) override;

    void MirrorView();
    /// False when the song has nothing to play.
    bool LoadSong();
    void AbandonSong();
    void BeginCountIn();
    /// The beat on which a practice run joins the song; none for a run from the top.
    static std::optional<float> PracticeStart();

    bool HasSong() const;
    void StepPaused();
    void StepResumeCount();
    void StepPlaying();
    void CheckEndOfMusic();

    Routine FetchDanmakuNotes();
    void ShowGlitch(float strength, float digital);
    void ShowDeath(float progress);
    Routine TakeScreenshot();

    /// What the scene's parts hold and do, under the controller's name. (game_manager_schema.cpp)
    static void DescribeField(Schema<GameManager>& s);
    static void DescribeJudging(Schema<GameManager>& s);

    Routine TutorialStart();
    /// `again` when the verse was failed and is to be played over.
    void showTutorialMessage(int verse, bool again);
    void GoToVerse(int verse);
    /// Makes the field and the boss anew, for another try.
    void reloadState();

    /// Played when the scene is opened without a song.
    std::shared_ptr<SongData> DefaultSongData;
    Difficulty DefaultDifficulty = Difficulty::EASY;

    Ref<TouchInput> touchInput;
    Ref<NoteJudge> judge;
    Ref<Quiz> quiz;
    Ref<Ticker> ticker;
    Ref<LessonScreen> tutorialScreen;
    Ref<Object> nhh;  ///< The minigame stage.
    Ref<Object> keyLabels;
    Ref<Object> errorcontainer;
    Ref<Label> errortext, SpellcardText, DebugText, GOText;

    float luaScrollMod = 1;
    bool luaScrollAuto = false;
    bool healthInitialized = false;
    RoutineHandle healthCorrection;
    TweenHandle cameraShake;
    LessonRecord lessons;
};

}  // namespace vf
