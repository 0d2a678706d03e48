/*
 * Translates the stage's requests into calls on the game manager, the note-field controller, the
 * avatar and the boss, so that sections need not know those types. The class keeps no state of its
 * own: it reaches these objects through global pointers at each call, so they must exist before a
 * call that uses them.
 */
#include "minigame/stage/play_screen.h"

#include <algorithm>
#include <utility>

#include "avatar/player.h"
#include "core/field/mod_controller.h"
#include "core/field/slash_note.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/boss.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/audio/audio.h"
#include "platform/base/numbers.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

GameManager& Manager() { return *GameState::gameManager; }
ModController& Mods() { return *Manager().modController; }

PlayScreen::NoteState StateOf(const GameManager::NoteStates& states, float beat) {
    // The key is a float compared exactly, so `beat` has to be the very value stored for the note.
    // No entry reads as waiting, and an entry other than `kHit` counts as missed.
    const auto found = states.find(beat);
    if (found == states.end()) return PlayScreen::NoteState::Waiting;
    return found->second == GameManager::kHit ? PlayScreen::NoteState::Hit : PlayScreen::NoteState::Missed;
}

}  // namespace

std::array<bool, 4> PlayScreen::HeldLanes() { return Manager().touchColumnsHeld(); }

bool PlayScreen::IsTouchedNear(Vec2 worldPoint, float radius) {
    // Touches are compared in world space; one exactly at `radius` is outside.
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return glm::distance(Manager().mainCamera->ScreenToWorld(touch.position), worldPoint) < radius;
    });
}

PlayScreen::NoteState PlayScreen::TapNoteState(float beat) { return StateOf(Manager().tapNoteStateDict, beat); }
PlayScreen::NoteState PlayScreen::SlashNoteState(float beat) { return StateOf(Manager().slashNoteStateDict, beat); }

void PlayScreen::QueueCaption(float showBeat, float hideBeat, std::string text) {
    Manager().ShowQuestionTextEvent(showBeat, std::move(text));
    Manager().HideQuestionTextEvent(hideBeat);
}

std::string PlayScreen::FruitText() { return Manager().BSFruitString; }
void PlayScreen::ShakeCam(float seconds, float magnitude) { Manager().ShakeCam(seconds, magnitude, 40, 90); }
void PlayScreen::RestoreFadeSprite() { Manager().GOFade->sprite = GameManager::fadeSprite; }

void PlayScreen::PlaySFX(const AudioClip& clip, float volumeAdj) {
    // The share is rounded as the volume setting is, which the mixer applies itself.
    const float setting = RoundEven(GameState::SFXVolume);
    // A setting of 7 and a share of 0.2 give round(1.4) / 7, about 0.14, which the mixer's own
    // factor of 7 brings to a whole 1. A setting that rounds to 0 plays nothing, which also avoids
    // a division by zero.
    if (setting > 0) Audio::PlayEffect(clip, RoundEven(GameState::SFXVolume * volumeAdj) / setting);
}

void PlayScreen::QueueMod(float beat, float length, std::string_view name, float value, Ease ease) {
    // The controller takes the easing as a number, so the values of `Ease` must match its
    // numbering.
    Mods().mod(beat, length, std::string(name), value, static_cast<int>(ease));
}

void PlayScreen::SortMods() { Mods().SortTables(); }

void PlayScreen::RunMod(float length, std::string_view name, float value) {
    Mods().RunMod({GameState::CurrentBeat, length, std::string(name), value}, false);
}

void PlayScreen::ForceScroll(float speed) { Mods().ForceScroll(speed); }
void PlayScreen::ResetScroll() { Mods().ResetScroll(); }

Object& PlayScreen::Avatar() { return Player::instance->Owner(); }
Object& PlayScreen::DockCircle() { return *World::Find("DockCircle"); }
void PlayScreen::HurtPlayer(DamageType type) { Player::Damaged(type); }
void PlayScreen::PlayDamageSound() { Audio::PlayEffect(Player::damagedSFX()); }

int PlayScreen::VerseCount() { return GameState::Boss->MaxVerses(); }

std::vector<PlayScreen::Slash> PlayScreen::Slashes() {
    std::vector<Slash> slashes;
    // An event at beat 100 with a beat offset of 0.5 is listed at 100.5; the offset is kept too,
    // so 100 can be recovered.
    for (const DanmakuEvent& event : GameState::Boss->danmaku->danmakuEvents)
        if (event.type == EventType::SlashNote)
            slashes.push_back({event.fBeat + event.beatOffset, event.offset, event.angle, event.beatOffset});
    return slashes;
}

Ref<Object> PlayScreen::WaitingSlashNote(float beat) {
    // The beat must match exactly; the first match wins, and a note that no longer awaits judgment
    // is passed over.
    for (const auto& note : GameState::Boss->danmaku->slashNotes)
        if (note->AwaitsJudgment() && note->beat == beat) return note->Owner();
    return {};
}

}  // namespace vf
