/*
 * Brings the play scene up in two stages. OnWake makes sure that there is a song, loads settings
 * and the wardrobe, and spawns the boss; OnStart loads the chart, prepares notes, input, boss
 * health and audio from it, and begins the tutorial or the count-in. The steps pass their results
 * on through GameState, so their order matters: what follows LoadSong relies on the chart and
 * tempo that it stored. If loading fails, AbandonSong leads back to song selection.
 */
#include "core/play/game_manager.h"

#include "avatar/player.h"
#include "core/chart/chart_loader.h"
#include "core/chart/chart_text.h"
#include "core/chart/song_data.h"
#include "core/chart/sync_manager.h"
#include "core/field/note_field.h"
#include "core/field/tiny_pump.h"
#include "core/hud/ticker.h"
#include "core/judging/note_judge.h"
#include "core/judging/touch_input.h"
#include "core/play/song_pace.h"
#include "core/state/game_state.h"
#include "core/tutorial/lesson_screen.h"
#include "patterns/boss.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/novel/novel.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/picture_walk.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr Vec3 kBossPosition{0, 7.85f, 10};
constexpr float kLeadInBeats = 8;
/// Shares of the screen's height.
constexpr float kTouchAreaHeight = 0.205f, kBarAreaHeight = 0.235f;

// The view borrows the challenge's ID, so it must not outlive the current challenge. It is empty
// when there is none.
std::string_view ChallengeId() {
    return GameState::CurrentChallenge ? std::string_view(GameState::CurrentChallenge->ID) : "";
}

/// The engine letterboxes the canvas, so the bands do not depend on the window.
void SetTouchBands() {
    GameState::bottomTouchArea = kTouchAreaHeight * Screen::kHeight;
    GameState::bottomBarArea = kBarAreaHeight * Screen::kHeight;
    GameState::topTouchArea = Screen::kHeight;
}

}  // namespace

void GameManager::OnWake() {
    Novel::Shutdown();
    // SpawnBoss and LoadSong dereference the song data without testing it, so it has to be set
    // from here on.
    if (!GameState::CurrentSongData) {
        GameState::SetCurrentSongData(DefaultSongData);
        GameState::CurrentDifficulty = DefaultDifficulty;
    }
    GameState::loadSettings();
    Wardrobe::EnsureLoaded();
    GameState::assetsLoaded = true;
    GameState::gameManager = this;
    judge->autoplay = GameState::autoplay;
    lessons = LessonRecord(tutorialScreen->LessonCount());

    fadeSprite = GOFade->sprite;
    imagesFadeSprite = {};
    if (GameState::IsChallenge("Mirror")) MirrorView();
    if (nhh && GameState::IsSong("nhh")) nhh->SetActive(true);
    SpawnBoss();
}

/// The desk keys press places on the screen, so their names are turned back.
void GameManager::MirrorView() {
    mainCamera->Owner().SetLocalScale({-1, 1});
    keyLabels->SetLocalScale({-1, 1});
}

void GameManager::PreloadPictures() {
    const std::shared_ptr<SongData>& song = GameState::CurrentSongData;
    if (!song || !song->Boss) return;
    PictureWalk walk;
    walk.Walk(Blueprint::OfTemplate(song->Boss.name));
    walk.RunDeclared();
}

void GameManager::SpawnBoss() {
    const SongData& song = *GameState::CurrentSongData;
    song.Boss.Instantiate({}, kBossPosition);
    // The boss is reached through GameState straight after Instantiate, so it must be registered
    // there by the time that call returns.
    if (!song.BulletAddress.empty()) GameState::Boss->danmaku->setLuaFile(song.BulletAddress);
}

void GameManager::OnStart() {
    SetTouchBands();
    GameState::MusicRate = MusicRateUnder(ChallengeId());
    GameState::ResetVerseInfo();
    // Nothing below may run without a chart: SetupInput sizes the hold bindings by its notes, and
    // CalculateBossHP and the loop over `noteData` dereference it.
    if (!LoadSong()) return AbandonSong();
    if (GameState::Tutorial || GameState::IsChallenge("Silence")) Player::heldBursts = 0;

    UpdateScrollSpeed();
    SetupNotefield();
    SetupInput();
    CalculateBossHP();
    for (const NoteDataItem& note : GameState::CurrentChart->noteData)
        if (note.iType == NoteType::TinyPump) tinyPump->beats.push_back(note.fBeat);

    music->SetVolume(GameState::MusicGain());
    music->SetPitch(GameState::MusicRate);
    music->SetClip(GameState::CurrentSong->music);
    if (GameState::Tutorial)
        Start(TutorialStart());
    else
        BeginCountIn();
    ticker->initTicker();
    preheatLaser();
}

void GameManager::preheatLaser() { Player::ShootLaser(100, 0.2f, true); }

bool GameManager::LoadSong() {
    const SongData& data = *GameState::CurrentSongData;
    const Difficulty difficulty = GameState::CurrentDifficulty;
    try {
        GameState::SetCurrentSong(ChartLoader::LoadSong(data));
    } catch (const ChartFormatError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    Song& song = *GameState::CurrentSong;
    // OVERLOAD falls back to the ordinary audio when the song has no separate track for it.
    song.music = difficulty == Difficulty::OVERLOAD && data.AudioOverload ? data.AudioOverload : data.Audio;
    GameState::SetCurrentChart(song.ChartFor(difficulty));

    const std::vector<BPMSegment>& tempos = GameState::CurrentChart->bpms;
    // A dummy chart is logged but still played as long as it has a tempo. Without tempos the load
    // fails, since `front()` below needs at least one segment.
    if (song.dummy.at(static_cast<int>(difficulty)) || tempos.empty())
        Log::Error("HEY MAN, YOU ARE PLAYING A NON EXISTENT CHART");
    if (tempos.empty()) return false;
    GameState::CurrentBPM = tempos.front().fBPM;
    return true;
}

void GameManager::AbandonSong() {
    // OnWake has already spawned the boss by the time a load can fail, so it has to be taken away
    // here.
    GameState::Boss->Owner().Destroy();
    GameState::Reset();
    Scenes::Load(GameState::uglySongSelect ? "SongSelect" : "FancySongSelect");
}

void GameManager::UpdateScrollSpeed() {
    // The chart may be null here; the tempo then comes from CurrentBPM, as it does when the chart
    // gives no positive display tempo.
    const Chart* chart = GameState::CurrentChart.get();
    noteField->speedMod = ScrollSpeedFor({
        .tempo = chart && chart->maxdisplaybpm > 0 ? chart->maxdisplaybpm : GameState::CurrentBPM,
        .followsTempo = GameState::AutoScrollSpeed,
        .targetTempo = GameState::ScrollSpeedBPM,
        .multiplier = GameState::ScrollSpeedStandard,
        .challenge = ChallengeId(),
        .script = luaScrollMod,
        .scriptIsAbsolute = luaScrollAuto,
    });
}

void GameManager::SetupNotefield() { noteField->Build(); }

void GameManager::SetupInput() { touchInput->Reset(); }

const std::array<bool, kColumnCount>& GameManager::touchColumnsHeld() const { return touchInput->ColumnsHeld(); }

// The music and the beat counter must start from the same place. Practice from beat 32 seeks the
// music to beat 24, sets the current beat to 24 and the countdown target to 32. Otherwise the
// music is not moved, the beat starts at -8 and the target is 0.
void GameManager::BeginCountIn() {
    const std::optional<float> start = PracticeStart();
    if (start) music->SetTime(SyncManager::GetTimeAtBeat(*GameState::CurrentChart, *start - kLeadInBeats));
    SetupInitialCountdown(kLeadInBeats, start.value_or(0));
}

void GameManager::SetupInitialCountdown(float beats, float target) {
    GameState::targetCountdown = target;
    initialize = false;
    GameState::SetCurrentBeat(target - beats);
}

// Gives the beat at which the practised verse starts, which is where the one before it ends: verse
// 2 starts at `VerseEnd[1]`. Verse 0 has none before it and needs no seek, and a verse number past
// the boss's last is treated as no practice start.
std::optional<float> GameManager::PracticeStart() {
    const int verse = GameState::PracticeVerse;
    if (!GameState::IsPractising() || verse == 0 || verse >= GameState::Boss->MaxVerses()) return std::nullopt;
    return GameState::Boss->VerseEnd[verse - 1];
}

}  // namespace vf
