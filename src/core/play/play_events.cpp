/*
 * Carries out what a song's script asks of the screen. Mods go to the mod controller, and question
 * events are queued on the quiz with their beat, while fades, banners, scroll and shakes act when
 * called. Problems with answers or scripts end up in ShowError.
 */
#include <algorithm>
#include <cmath>

#include "core/field/mod_controller.h"
#include "core/field/note_field.h"
#include "core/play/game_manager.h"
#include "core/play/quiz.h"
#include "core/state/game_state.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/text/label.h"
#include "platform/tween/timeline.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

/// A music credit stands just above the receptors; the name of an attack, by the boss.
constexpr float kCreditY = 2.33f, kSpellcardY = 8.5f, kSpellcardHiddenX = 5;
constexpr float kSpellcardSlideSeconds = 0.5f;
constexpr int kScreenshotDelayFrames = 34;

// The running slide is killed first; otherwise a hide soon after a show would have two tweens
// pulling at the same x.
void SlideBanner(Object& banner, float x, Ease ease) {
    Tweens::Kill(banner);
    Tween(banner).LocalMoveX(x, kSpellcardSlideSeconds).Ease(ease);
}

}  // namespace

void GameManager::SetMod(float beat, std::string name, float value) {
    modController->set(beat, std::move(name), value);
}

void GameManager::EaseMod(float beat, float length, std::string name, float value, int ease) {
    modController->mod(beat, length, std::move(name), value, ease);
}

void GameManager::SortLuaMods() { modController->SortTables(); }

void GameManager::SetAnswers(float beat, std::string_view answers, float textSize) {
    if (const auto problem = PlaceAnswers(*GameState::CurrentChart, beat, answers, textSize)) ShowError(*problem);
}

void GameManager::ShowQuestionTextEvent(float beat, std::string text) {
    quiz->Queue({.beat = beat, .type = BrainShowerEvent::Type::ShowQuestion, .text = std::move(text)});
}

void GameManager::HideQuestionTextEvent(float beat) {
    quiz->Queue({.beat = beat, .type = BrainShowerEvent::Type::HideQuestion});
}

void GameManager::CheckAnswerEvent(float beat, int numNeeded) {
    quiz->Queue({.beat = beat, .type = BrainShowerEvent::Type::CheckAnswers, .numAnswers = numNeeded});
}

void GameManager::ObfuscateMath() {
    // Notes not yet spawned are passed over, as they have no answer on screen to hide.
    for (const Note& note : noteField->Notes(NoteKind::Tap))
        if (note.bSpawned && note.ShowsAnswer()) note.answerText->SetText("?");
    if (!GameState::IsSong("nhh")) return;
    // Looked up by its name in the scene, so the string must match the object's exactly. It may be
    // absent or inactive, and is then left alone.
    const Ref<Object> fruit = World::Find("Hey man how do i fruit");
    if (fruit && fruit->IsActiveInHierarchy()) fruit->Get<Label>()->SetText(BadFruitString);
}

void GameManager::setFade(float ratio) { GOFade->color = kWhite.WithAlpha(ratio); }

void GameManager::setScroll(float speed, bool absolute) {
    luaScrollMod = speed;
    luaScrollAuto = absolute;
    UpdateScrollSpeed();
}

void GameManager::ShowSpellcardText(std::string_view text) {
    Object& banner = SpellcardText->Owner();
    // Only the height is set; x is kept, so the banner slides in from wherever the last slide left
    // it.
    banner.SetLocalPosition(Vec2(banner.LocalPosition().x, text.starts_with("BGM") ? kCreditY : kSpellcardY));
    SpellcardText->SetText(text);
    SlideBanner(banner, 0, Ease::OutQuart);
}

void GameManager::HideSpellcardText() { SlideBanner(SpellcardText->Owner(), kSpellcardHiddenX, Ease::InCubic); }

void GameManager::HandleScreenshot() {
    if (GameState::IsSong("images") || GameState::IsSong("nhh")) Start(TakeScreenshot());
}

// The screen is captured at once but swapped in 34 frames later, about 0.57 seconds at 60 frames a
// second. The static copy is set along with the fade's own sprite.
Routine GameManager::TakeScreenshot() {
    const Sprite still = Screen::Capture();
    for (int frame = 0; frame < kScreenshotDelayFrames; ++frame) co_await NextFrame();
    GOFade->sprite = imagesFadeSprite = still;
}

/// Up and down only, `vibrato` times a second, ever more weakly.
void GameManager::ShakeCam(float duration, float magnitude, int vibrato, float randomness) {
    // Finishes an earlier shake, whose last jolt ends at rest. Reading the height in mid-shake
    // would take a displaced one for the rest position, and the camera would stay off.
    cameraShake.Complete();
    const float rest = mainCamera->Owner().LocalPosition().y;
    // At least two, because the last jolt has no strength. Half a second at 10 a second gives 5
    // jolts of 0.1 seconds, at 0.8, 0.6, 0.4, 0.2 and 0 of the magnitude.
    const float jolts = std::max(2.f, std::floor(duration * static_cast<float>(vibrato)));
    Tween shake(mainCamera);
    float heading = Random::Float(0, 360);
    for (int jolt = 1; jolt <= jolts; ++jolt) {
        // Half a turn each time, give or take the randomness, so that jolts tend to alternate
        // between up and down.
        heading += 180 + Random::Float(-randomness, randomness);
        shake.LocalMoveY(rest + Direction(heading).y * magnitude * (1 - jolt / jolts), duration / jolts);
    }
    cameraShake = shake;
}

void GameManager::ShowError(std::string_view text) {
    errorcontainer->SetActive(true);
    errortext->SetText(text);
}

void GameState::LuaError(std::string text) { gameManager->ShowError(text); }

}  // namespace vf
