/*
 * Plays the story's music on two decks that cross-fade, and its sounds on two further sources.
 * PlayMusic swaps the decks and starts a track, StopMusic just clears `wanted`, and OnUpdate then
 * moves both levels until Fade stops a silent deck.
 */
#include "platform/novel/stage/novel_audio.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/novel/novel_setup.h"
#include "platform/scene/describe.h"
#include "platform/services/ad_service.h"
#include "platform/time/time.h"

namespace vf {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void NovelAudio::Describe(Schema<NovelAudio>& s) {
    s.Field("musicVolume", &NovelAudio::musicVolume);
    s.Field("effectVolume", &NovelAudio::effectVolume);
    s.Property("music",
               [](const NovelAudio& audio) { return audio.wanted ? audio.current.source->Clip() : AudioClip(); });
}

void NovelAudio::OnWake() {
    for (Ref<AudioSource>* source : {&current.source, &former.source, &overlapping, &restarting})
        *source = Owner().Add<AudioSource>();
}

void NovelAudio::PlayMusic(std::string_view track) {
    const AudioClip& clip = NovelSetup::Get().TrackNamed(track);
    wanted = true;
    // Going from A to B and back within the fade finds A still playing on the other deck, and it
    // rises again from the level it had. A third track takes that deck over and cuts off what was
    // fading out there.
    if (current.source->Clip() != clip) std::swap(current, former);
    if (current.source->Clip() == clip && current.source->IsPlaying()) return;
    current.level = 0;
    current.source->SetClip(clip);
    current.source->SetVolume(0);
    current.source->SetLoop(true);
    current.source->Play();
}

void NovelAudio::OnUpdate() {
    Fade(current, wanted ? 1 : 0);
    Fade(former, 0);
}

void NovelAudio::Fade(Deck& deck, float target) const {
    if (!deck.source->IsPlaying()) return;
    deck.level = MoveTowards(deck.level, target, Time::Delta() / kFadeSeconds);
    deck.source->SetVolume(AdService::IsShowing() ? 0 : deck.level * musicVolume);
    // The target matters too: a new track starts at level 0 and must survive a frame whose delta
    // is 0.
    if (deck.level == 0 && target == 0) deck.source->Stop();
}

void NovelAudio::Play(const AudioClip& clip, float volume, bool restart) const {
    if (!restart) return overlapping->PlayOneShot(clip, volume);
    restarting->SetClip(clip);
    restarting->SetVolume(volume);
    restarting->Play();
}

}  // namespace vf
