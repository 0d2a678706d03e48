#include "platform/audio/stream.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/storage/temp_folder.h"

namespace vf {
namespace {

/// A device's buffer, read once a frame: more than the mixer takes in a frame at 60 frames a second.
constexpr std::int64_t kFrameSamples = 4096;

struct Case {
    const char* frames;
    int stalledFrom, stalledFor;  ///< Frames that take their time: no step while the mixer goes on reading.
    bool late;                    ///< Whether the mixer then comes to samples that are not decoded yet.
};

/// Without a thread, the game's frames keep a stream ahead of the mixer, which hears the file's own samples with no
/// gap in between, however the frames come: after a stall, it decodes what it comes to itself.
TEST(Streamer, StepsKeepTheMixerFedWithoutAThread) {
    const TempFolder folder;
    const auto path = folder.path / "music.ogg";
    constexpr int kSeconds = 6;
    SF_INFO info{.samplerate = kMixRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<double> wave(kSeconds * kMixRate);
    for (double index = 0; double& sample : wave) {
        const double time = index++ / kMixRate;
        sample = 0.4 * std::sin(2 * std::numbers::pi * (300 + 70 * time) * time);
    }
    sf_writef_double(file, wave.data(), std::ssize(wave));
    sf_close(file);
    std::vector<StereoSample> expected(SoundFile(path).Format().samples);
    SoundFile(path).Read(expected);

    for (const Case& each : {Case{"steady", 0, 0, false}, Case{"with a stall of two seconds", 10, 20, true}}) {
        const std::int64_t lateBefore = Stream::LateSamples();
        Streamer streamer(false);
        auto stream = std::make_shared<Stream>(path, 0, false, streamer.Ahead());
        streamer.Add(stream);
        ASSERT_TRUE(stream->IsReady()) << each.frames;

        std::vector<StereoSample> heard(kFrameSamples);
        for (std::int64_t frame = 0; (frame + 1) * kFrameSamples <= std::ssize(expected); ++frame) {
            const std::int64_t first = frame * kFrameSamples;
            stream->Read(first, heard);
            for (std::int64_t index = 0; index < kFrameSamples; ++index) {
                ASSERT_NEAR(heard[index].left, expected[first + index].left, 1e-6)
                    << each.frames << ", sample " << first + index;
            }
            if (frame < each.stalledFrom || frame >= each.stalledFrom + each.stalledFor) streamer.Step();
        }
        EXPECT_EQ(Stream::LateSamples() > lateBefore, each.late) << each.frames;
    }
}

}  // namespace
}  // namespace vf
