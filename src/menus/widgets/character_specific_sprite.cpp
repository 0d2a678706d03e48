/*
 * Follows the current character with either a still picture or a looping video. OnUpdate finds the
 * entry each frame, and updateSprite acts only when it changes: a picture is swapped under a
 * cross-fade, a video through a routine that fades out, loads and fades in over several frames.
 * While a video is starting, the shared assetsLoaded flag is held false.
 */
#include "menus/widgets/character_specific_sprite.h"

#include <algorithm>
#include <cstdint>

#include "core/state/game_state.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"
#include "platform/video/video_player.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {

void CharacterSpecificSprite::Describe(Schema<CharacterSpecificSprite>& s) {
    using Self = CharacterSpecificSprite;
    s.Field("characterSprites", &Self::characterSprites);
    s.Field("characterVids", &Self::characterVids);
    s.Field("folderDependent", &Self::source, &CharacterSource::folderDependent);
    s.Field("crossdressingDependent", &Self::source, &CharacterSource::crossdressingDependent);
    s.Field("jokerFifth", &Self::entries, &SpriteEntries::jokerFifth);
    s.Field("weirdoBehavior", &Self::entries, &SpriteEntries::weirdoBehavior);
    s.Field("doubleFade", &Self::doubleFade);
    s.Field("currentSpriteIndex", &Self::currentSpriteIndex);
    s.Operation("updateSprite", &Self::updateSprite);
}

void CharacterSpecificSprite::OnWake() {
    // The longer list gives the count, since a widget may fill only one of the two. The index is
    // later used with at() on the list in use, which throws if that one is shorter.
    entries.count = std::max(characterSprites.size(), characterVids.size());
    picture = Get<SpriteRenderer>();
    if (characterVids.empty()) return;
    GameState::assetsLoaded = false;
    videoPlayer = Get<VideoPlayer>();
}

void CharacterSpecificSprite::OnUpdate() {
    // A failed video counts as loaded too, because waiting for it to play would never end.
    if (videoPlayer && (videoPlayer->IsPlaying() || videoPlayer->HasFailed())) GameState::assetsLoaded = true;
    if (picture) crossFade.Step(*picture, doubleFade);
    // Whether the list has an entry for Hitori is passed on, so that in the twins' folder a widget
    // without one is given Zadadu.
    if (const auto index = entries.IndexOf(source.Character(entries.HasHitori()), SaveManager::save.metaStatus))
        updateSprite(*index);
}

void CharacterSpecificSprite::updateSprite(int newIndex) {
    if (newIndex == currentSpriteIndex) return;
    if (!characterVids.empty()) {
        // The handle is kept so that a further change can replace a transition still under way.
        videoTransition = Restart(videoTransition, ChangeVideo(characterVids.at(newIndex)));
    } else if (picture) {
        // The copy has to be made before the sprite is replaced, as it shows the old one fading.
        // At the first sprite the index is -1 and there is nothing to leave behind.
        if (currentSpriteIndex >= 0) crossFade.LeaveCopy(*picture, doubleFade);
        picture->sprite = characterSprites.at(newIndex);
    }
    currentSpriteIndex = newIndex;
}

// The clip is taken by value, so it lives in the routine across its waits.
Routine CharacterSpecificSprite::ChangeVideo(VideoClip clip) {
    // The loops are alike, so the next one takes over at the same picture.
    std::int64_t frame = 0;
    // The first video has nothing to fade out and starts at frame 0.
    if (videoPlayer->IsPlaying()) {
        co_await FadeVideo(0);
        // The frame is read after the fade, during which the old video ran on.
        frame = videoPlayer->Frame();
    }
    videoPlayer->SetClip(clip);
    videoPlayer->Prepare();
    co_await Until([this] { return videoPlayer->IsPrepared(); });
    videoPlayer->Play();
    videoPlayer->SetFrame(frame);
    co_await FadeVideo(1);
}

Routine CharacterSpecificSprite::FadeVideo(float alpha) {
    constexpr float kAlphaPerSecond = 2;
    // A full fade takes half a second. If the alpha is already there, the routine ends without
    // waiting a frame.
    while (videoPlayer->color.a != alpha) {
        co_await NextFrame();
        videoPlayer->SetAlpha(MoveTowards(videoPlayer->color.a, alpha, kAlphaPerSecond * Time::Delta()));
    }
}

}  // namespace vf
