/*
 * Opens a WAV file through libsndfile and appends each span of samples to it until destruction
 * closes it.
 */
#include "platform/audio/sound_recorder.h"

#include <stdexcept>
#include <string>

#include <sndfile.h>

#include "platform/base/owned.h"

namespace vf {

struct SoundRecorder::File {
    Owned<SNDFILE, sf_close> handle;
};

SoundRecorder::SoundRecorder(const std::filesystem::path& path) : file(std::make_unique<File>()) {
    SF_INFO info{.samplerate = kMixRate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    file->handle.reset(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!file->handle) throw std::runtime_error("Cannot write " + path.string() + ": " + sf_strerror(nullptr));
}

// Defined where `File` is complete, so that the pointer can delete it and thereby close the
// handle.
SoundRecorder::~SoundRecorder() = default;

void SoundRecorder::Write(std::span<const StereoSample> samples) {
    // The samples are handed over as interleaved floats, which needs them to have no padding.
    static_assert(sizeof(StereoSample) == 2 * sizeof(float));
    sf_writef_float(file->handle.get(), &samples.data()->left, std::ssize(samples));
}

}  // namespace vf
