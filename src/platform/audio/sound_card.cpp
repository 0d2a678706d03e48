/*
 * Opens SDL's default output as stereo floats at the mixing rate and passes each buffer that it
 * asks for to `fill`. Construction leaves the device running or throws. Destruction closes the
 * device before the subsystem, and both before `fill` goes, since the callback uses it.
 */
#include "platform/audio/sound_card.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <utility>

#include <SDL.h>

namespace vf {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// Without a card ALSA, if SDL uses it, prints a page of its own ahead of our one warning.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    // Looked up at run time, so nothing here has to link to ALSA; null where it is not loaded.
    if (void* symbol = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(symbol)(IgnoreAlsaError);
}

}  // namespace

SoundCard::SoundCard(int bufferSamples, Fill fill) : fill(std::move(fill)) {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());

    const SDL_AudioSpec wanted{
        .freq = kMixRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = static_cast<Uint16>(bufferSamples),
        .callback =
            [](void* card, Uint8* bytes, int size) {
                // `size` is in bytes: 4,096 of them make 512 stereo samples.
                const std::span buffer(reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample));
                static_cast<SoundCard*>(card)->fill(buffer);
            },
        .userdata = this,
    };
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        // Copied first, as quitting the subsystem may change SDL's message.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    SDL_PauseAudioDevice(device, 0);
}

void SoundCard::Pause(bool paused) { SDL_PauseAudioDevice(device, paused ? 1 : 0); }

SoundCard::~SoundCard() {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace vf
