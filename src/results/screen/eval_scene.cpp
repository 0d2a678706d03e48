/*
 * Drives the results scene. OnWake makes sure that a song and chart are set, OnStart settles the
 * play and hands the one result to both panes, and OnUpdate raises the music and watches the
 * advert flag. `page` guards the controls: it goes from Grade through Swapping to Loot and never
 * back, and the scene can be left only from Loot, through GoToNextScene.
 */
#include "results/screen/eval_scene.h"

#include <algorithm>

#include "core/chart/chart_loader.h"
#include "core/gates/scene_change.h"
#include "core/gates/way_back.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"
#include "results/screen/grade_pane.h"
#include "results/screen/loot_pane.h"
#include "results/settlement.h"

namespace vf {
namespace {

constexpr float kFadeSeconds = 0.25f, kSwapSeconds = 0.4f, kMusicFadeSeconds = 2;
constexpr float kPaneDistance = 800;
// The button's y is 590 until the page turns; the swap then moves it from 580 to 440.
const Vec2 kRestartParked{-230, 590}, kRestartHidden{-230, 580}, kRestartShown{-230, 440};

bool CanRetry() { return !GameState::SpentCoinz && !GameState::StoryBattle; }

}  // namespace

void EvalScene::Describe(Schema<EvalScene>& s) {
    s.Field("defaultSongData", &EvalScene::defaultSongData);
    s.Field("clearBGM", &EvalScene::clearBGM);
    s.Field("failBGM", &EvalScene::failBGM);
    s.Field("bigTickSFX", &EvalScene::bigTickSFX);
    s.Field("gradePane", &EvalScene::gradePane);
    s.Field("lootPane", &EvalScene::lootPane);
    s.Field("restartButton", &EvalScene::restartButton);
    s.Field("evalFade", &EvalScene::evalFade);
    s.Field("activatedAd", &EvalScene::activatedAd);

    // These read `result`, which holds its defaults until OnStart has settled the play.
    s.Property("grade", [](EvalScene& e) { return e.result.grade; });
    s.Property("passed", [](EvalScene& e) { return e.result.tally.Passed(); });
    s.Property("TPPercentage", [](EvalScene& e) { return e.result.tally.tp; });
    s.Property("maxVerses", [](EvalScene& e) { return e.result.tally.verses; });
    s.Property("BestTotalScore", [](EvalScene& e) { return e.result.best.BestTotalScore; });
    s.Property("BestTPPercentage", [](EvalScene& e) { return e.result.best.TPPercentage; });
    s.Property("BestGrade", [](EvalScene& e) { return e.result.best.Grade; });
    s.Property("BestVerseScore", [](EvalScene& e) { return e.result.best.BestVerseScore; });
    s.Property("BestOverflow", [](EvalScene& e) { return e.result.best.BestOverflow; });
    s.Property("BestVerseTPPercentage", [](EvalScene& e) { return e.result.best.BestVerseTPPercentage; });
    s.Property("BestVerseStar", [](EvalScene& e) { return e.result.best.BestVerseStar; });
    s.Property("levelUp", [](EvalScene& e) { return e.result.rewards.HasLevelUp(); });
    s.Property("swappingPanes", [](EvalScene& e) { return e.page == Page::Swapping; });
    s.Property("sceneTransition", &SceneChange::IsUnderWay);

    s.Operation("nextButton", &EvalScene::nextButton);
    s.Operation("retryButton", &EvalScene::retryButton);
    s.Operation("bigTick", &EvalScene::bigTick);
    s.Operation("GoToNextScene", &EvalScene::GoToNextScene);
    s.Operation("SubmitLeaderboardScore", &SubmitLeaderboardScore);
    s.Operation("UploadCallback", &UploadCallback);
}

void EvalScene::OnWake() {
    Wardrobe::EnsureLoaded();
    // Has to be read before SetCurrentSong below, after which the song is no longer a sign of a
    // play.
    followsPlay = GameState::CurrentSong != nullptr;
    if (!GameState::CurrentSongData) GameState::SetCurrentSongData(defaultSongData);
    GameState::SetCurrentSong(ChartLoader::LoadSong(*GameState::CurrentSongData));
    GameState::SetCurrentChart(GameState::CurrentSong->ChartFor(GameState::CurrentDifficulty));
}

void EvalScene::OnStart() {
    restartButton->SetActive(CanRetry());
    PlacePanes(0);
    // Comes after PlacePanes, which has just put the button at kRestartHidden.
    restartButton->SetLocalPosition(kRestartParked);
    Start(FadeIn(kFadeSeconds));

    // Taken before SettlePlay gives out the EXP, so that the grade pane can show the outfit as it
    // was played.
    const Outfit asPlayed = Wardrobe::Outfit();
    result = SettlePlay(FinishedPlay::Read(followsPlay ? Boss::Latest() : BossVerses()));
    // The loot pane takes the challenge from the result, so the global one can go once the play is
    // settled.
    GameState::CurrentChallenge.reset();
    if (GameManager::imagesFadeSprite) GameManager::imagesFadeSprite = GameManager::fadeSprite;
    gradePane->Show(result, asPlayed);
    lootPane->Show(result);

    music = Get<AudioSource>();
    music->SetVolume(0);
    music->SetClip(result.tally.Passed() ? clearBGM : failBGM);
    music->Play();
}

void EvalScene::OnUpdate() {
    const float target = GameState::MusicGain();
    // The step is a share of the target, so the rise takes two seconds at any gain: a gain of 0.8
    // climbs by 0.4 a second. The minimum keeps the last step from overshooting.
    if (music && music->Volume() < target)
        music->SetVolume(std::min(music->Volume() + target * Time::Delta() / kMusicFadeSeconds, target));

    // Checking for Page::Grade keeps a second swap from starting over a running one; SwapPanes
    // also clears the flag.
    if (activatedAd && Wardrobe::InterstitialCooldown() > 0 && page == Page::Grade) Start(SwapPanes(kSwapSeconds));
}

void EvalScene::nextButton() {
    if (SceneChange::BlocksInput()) return;
    if (page == Page::Loot) GoToNextScene("FancySongSelect");
    if (page == Page::Grade) Start(SwapPanes(kSwapSeconds));
}

void EvalScene::retryButton() {
    if (page != Page::Loot || !CanRetry()) return;
    // bigTick is silent while SceneChange blocks input, so it is played before the change begins.
    bigTick();
    GoToNextScene("RhythmGame");
}

void EvalScene::bigTick() {
    if (!SceneChange::BlocksInput()) Audio::PlayEffect(bigTickSFX);
}

void EvalScene::GoToNextScene(const std::string& sceneName) {
    // The guard is repeated here because the scene can call this operation directly, without
    // either button.
    if (SceneChange::BlocksInput() || page != Page::Loot) return;
    SceneChange::Begin(WayBack(sceneName));
}

// `waitTime` is the length of the fade itself; the wait before it lasts until the assets are
// loaded.
Routine EvalScene::FadeIn(float waitTime) {
    co_await Until([] { return GameState::assetsLoaded; });
    co_await Tween(evalFade).Alpha(0, waitTime).Ease(Ease::Linear);
    evalFade->SetEnabled(false);
}

Routine EvalScene::SwapPanes(float duration) {
    activatedAd = false;
    page = Page::Swapping;
    for (float t = 0; t < duration; t += Time::Delta()) {
        PlacePanes(t / duration);
        co_await NextFrame();
    }
    // The loop ends without placing the panes at exactly 1, so the final position is set here.
    // Only then does the page become Loot, which lets the player leave, and the bars begin to
    // fill.
    PlacePanes(1);
    page = Page::Loot;
    lootPane->Reveal();
}

void EvalScene::PlacePanes(float swapped) {
    // At a quarter of the way the grade pane is at x -200 and the loot pane at 600.
    gradePane->Owner().SetLocalPosition(Vec2(-kPaneDistance * swapped, 0));
    lootPane->Owner().SetLocalPosition(Vec2(kPaneDistance * (1 - swapped), 0));
    restartButton->SetLocalPosition(Lerp(kRestartHidden, kRestartShown, swapped));
}

}  // namespace vf
