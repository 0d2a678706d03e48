/*
 * Prepares the title on waking and starting, then moves the video along frame by frame and answers
 * the controls. Each control first asks TakePress, which may turn the press into a skip of the
 * video and refuses it until the artwork is fully shown. The saved locale is shared by the
 * language buttons, the text and the choice of ending video, so it is settled before the buttons
 * are drawn.
 */
#include "menus/title/title_screen.h"

#include <algorithm>
#include <utility>

#include "core/gates/scene_change.h"
#include "core/gates/spinny.h"
#include "core/state/game_state.h"
#include "menus/options/options_manager.h"
#include "menus/title/own_pages.h"
#include "platform/audio/audio_source.h"
#include "platform/novel/novel.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"
#include "progress/save/save_manager.h"
#include "story/story_mode.h"

namespace vf {
namespace {

constexpr int kFrameRate = 60;

// Any other saved value counts as English here.
bool IsJapanese() { return SaveManager::save.Locale == "ja"; }

}  // namespace

void TitleScreen::Describe(Schema<TitleScreen>& s) {
    s.Field("music", &TitleScreen::music);
    s.Field("sfx", &TitleScreen::sfx);
    s.Field("tickSFX", &TitleScreen::tickSFX);
    s.Field("opening", &TitleScreen::opening);
    s.Field("endingA", &TitleScreen::endingA);
    s.Field("endingAJP", &TitleScreen::endingAJP);
    s.Field("logo", &TitleScreen::logo);
    s.Field("artwork", &TitleScreen::artwork);
    s.Field("spinny", &TitleScreen::spinny);
    s.Field("currentLocale", &TitleScreen::currentLocale);
    s.Field("swapLocale", &TitleScreen::swapLocale);
    s.Field("localeButtons", &TitleScreen::localeButtons);
    s.Field("optionsManager", &TitleScreen::optionsManager);
    s.Field("ppeula", &TitleScreen::ppeula);
    s.Field("swapCooldown", &TitleScreen::swapCooldown);
    s.Field("preheated", &TitleScreen::preheated);
    s.Field("cursedPreheatCheck", &TitleScreen::cursedPreheatCheck);
    s.Field("openingTransition", &TitleScreen::openingTransition);
    s.Property("sceneTransition", &SceneChange::IsUnderWay);
    s.Operation("GoToNextScene", &TitleScreen::GoToNextScene);
    s.Operation("OPEnded", &TitleScreen::OPEnded);
    s.Operation("SwapLocale", &TitleScreen::SwapLocale);
    s.Operation("optionsMenu", &TitleScreen::optionsMenu);
    s.Operation("policyLink", &TitleScreen::policyLink);
    s.Operation("eulaLink", &TitleScreen::eulaLink);
    s.Operation("newsLink", &TitleScreen::newsLink);
    s.Operation("communityLink", &TitleScreen::communityLink);
    s.Operation("videoLink", &TitleScreen::videoLink);
}

void TitleScreen::OnWake() {
    Novel::Shutdown();
    // The limit never exceeds the display's own rate: 144 Hz gives 60, and 50 Hz gives 50.
    Screen::frameRateLimit = std::min(kFrameRate, Screen::RefreshRate());
    ShowArtwork(0);
}

void TitleScreen::OnStart() {
    ppeula->SetActive(false);
    music->SetVolume(0);
    // Listening starts before PlayOpening, so the end of the video cannot be missed.
    opening->onEnded.Listen(this, [this] { OPEnded(); });
    if (GameState::Ending != 0) {
        // The clip has to be in place before PlayOpening plays it. The ending skips the settings
        // and the locale set-up below, and goes by the locale already in the save.
        opening->SetClip(IsJapanese() ? endingAJP : endingA);
    } else {
        GameState::loadSettings();
        GameState::resetHerzSettings();
        initLocale();
    }
    // This reads the saved locale, which initLocale may just have replaced.
    updateLocaleButtons();
    PlayOpening();
}

void TitleScreen::OnUpdate() {
    if (swapCooldown < kSwapCooldown) swapCooldown += Time::Delta();
    // The fade waits for the warm-up, so the video stays at alpha 0 until its rewind has shown or
    // the time limit has passed.
    if (WarmUp()) FadeIn();
}

bool TitleScreen::TakePress() {
    // An ending that has not been seen yet can be neither skipped nor interrupted. OPEnded marks
    // it as seen, after which presses count again.
    if (IsEndingDue()) return false;
    if (opening->IsPlaying()) TrySkip();
    // The exact comparison holds because TransitionOP finishes by setting the alpha to 1 itself. A
    // press that starts a skip is refused here, as the artwork is still hidden.
    return artwork->alpha == 1 && !SceneChange::IsUnderWay();
}

void TitleScreen::GoToNextScene(std::string sceneName) {
    if (!TakePress()) return;
    // A player without a name counts as new, except during the final chapter. The flag is written
    // on every accepted press, so an earlier value does not linger.
    GameState::FirstBoot = !IsFinalChapterRunning() && SaveManager::save.Username.empty();
    if (GameState::FirstBoot || IsFinalChapterRunning()) {
        sceneName = "ExampleStorySelect";
    } else {
        // Only the requested scene inherits the music's object; the way into the story leaves it
        // behind with the title.
        music->Owner().KeepAcrossScenes();
    }
    SceneChange::Begin(std::move(sceneName), {.hideBanner = false});
}

void TitleScreen::optionsMenu() {
    if (!TakePress()) return;
    optionsManager->ToggleOptions();
    optionsManager->bigTick();
}

void TitleScreen::OpenLink(std::string_view setting, std::string_view ownPage) {
    if (TakePress()) OpenLinkPage(setting, ownPage);
}

void TitleScreen::initLocale() {
    std::string& locale = SaveManager::save.Locale;
    // An empty or unknown locale is replaced by the system's and saved, so this choice is made
    // only once as long as the result is one of the two.
    if (locale != "en" && locale != "ja") {
        locale = Locale::SystemDefault();
        SaveManager::SaveData();
    }
    Locale::Select(locale);
}

void TitleScreen::SwapLocale() {
    // TakePress comes first, so a press during the cooldown can still skip the video.
    if (!TakePress() || swapCooldown < kSwapCooldown) return;
    SaveManager::save.Locale = IsJapanese() ? "en" : "ja";
    SaveManager::SaveData();
    updateLocaleButtons();
    Locale::Select(SaveManager::save.Locale);
    sfx->PlayOneShot(tickSFX, GameState::SFXGain());
    // OnUpdate counts this back up, which holds off the next swap for a second.
    swapCooldown = 0;
}

void TitleScreen::updateLocaleButtons() {
    // In Japanese the current button takes entry 3 and the other entry 0; in English they take 1
    // and 2.
    currentLocale->sprite = localeButtons[IsJapanese() ? 3 : 1];
    swapLocale->sprite = localeButtons[IsJapanese() ? 0 : 2];
}

}  // namespace vf
