/*
 * Drives a Playback with clips synthesized into a temporary folder and compares what is mixed with
 * the wave or with the decoded file. Most tests step time by hand: Listen advances the audio a
 * sixtieth of a second at a time and joins the mixes into one run of samples. One test opens SDL's
 * dummy device instead and watches playback move in real time. The audio output, the log handler
 * and the decodeAhead switch are global, so they have to be put back after use.
 */
#include "platform/audio/playback.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/sound_file.h"
#include "platform/base/log.h"
#include "platform/storage/temp_folder.h"

namespace vf {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

double Sine(double hertz, double seconds) { return std::sin(2 * std::numbers::pi * hertz * seconds); }

/// No two stretches of it are alike, so a wrong place shows.
double Glide(double seconds) { return 0.4 * Sine(300 + 70 * seconds, seconds); }

class PlaybackTest : public testing::Test {
protected:
    ~PlaybackTest() override {
        Audio::Close();
        Log::Redirect(nullptr);
    }

    // Writes the wave as a mono file and returns it as a clip. The counter gives each recording a
    // path of its own, so that a clip never replaces the file of an earlier one. The rate may
    // differ from the mixer's, which is how a test gets a clip that must be resampled.
    AudioClip Record(int format, double seconds, double (*wave)(double), int rate = kMixRate) {
        const std::filesystem::path path = folder.path / std::to_string(++recordings);
        SF_INFO info{.samplerate = rate, .channels = 1, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        std::vector<double> samples(std::lround(seconds * rate));
        for (double index = 0; double& sample : samples) sample = wave(index++ / rate);
        sf_writef_double(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return AudioClip::FromFile(path);
    }

    // The clip as SoundFile decodes it. Comparing with this rather than with the wave keeps the
    // loss of Vorbis out of the tolerances.
    static std::vector<StereoSample> Decoded(const AudioClip& clip) {
        std::vector<StereoSample> samples(clip.Samples());
        SoundFile(clip.Name()).Read(samples);
        return samples;
    }

    /// The left channel of the next `frames` frames.
    static std::vector<float> Listen(int frames) {
        std::vector<float> heard;
        while (frames-- > 0) {
            // At 44,100 samples a second a frame is 735 samples. They are collected before the
            // next Advance replaces them.
            Audio::Advance(kFrame);
            for (const StereoSample& sample : AudioOutput::Get().LastMix()) heard.push_back(sample.left);
        }
        return heard;
    }

    static float Peak(const std::vector<float>& samples) { return std::ranges::max(samples); }

    // Declared before the playback and so destroyed after it: the clips' files are still there
    // while the playback goes away.
    TempFolder folder;
    int recordings = 0;
    Playback playback;
};

TEST_F(PlaybackTest, SeeksAndLoopsToTheSample) {
    constexpr int kRise = 128;
    for (const AudioClip& clip : {Record(kWav, 1, Glide), Record(kWav, 5, Glide), Record(kOgg, 12, Glide)}) {
        const std::vector<StereoSample> expected = Decoded(clip);
        playback.SetClip(clip);
        playback.SetLoop(true);
        for (const double part : {0.0, 0.001, 0.13, 0.377, 0.5, 0.81, 0.97, 0.999}) {
            // In the clip of one second, 0.999 starts at sample 44,055, just 45 before the end, so
            // the 22,050 samples heard run across the loop's seam. The first kRise samples are not
            // compared, as the sound may still be rising.
            const auto start = static_cast<std::size_t>(part * static_cast<double>(expected.size()));
            playback.SetPosition(static_cast<double>(start));
            playback.Play();
            const std::vector<float> heard = Listen(30);
            for (std::size_t i = kRise; i < heard.size(); ++i) {
                ASSERT_NEAR(heard[i], expected[(start + i) % expected.size()].left, 1e-4)
                    << "sample " << i << " from " << start << " of " << expected.size();
            }
            playback.Stop();
            // One frame lets the stopped sound die away, so that it does not mix into the next
            // start.
            Listen(1);
        }
    }
}

TEST_F(PlaybackTest, PitchAndSampleRateSetTheSpeed) {
    playback.SetClip(Record(kWav, 6, Glide, 48'000));
    playback.SetPitch(1.5f);
    playback.SetVolume(0.5f);
    playback.Play();
    for (double index = 0; const float sample : Listen(120)) {
        // At pitch 1.5, sample 44,100 of the mix is 1.5 s into the clip, whatever the rate of the
        // file.
        ASSERT_NEAR(sample, 0.5 * Glide(1.5 * index++ / kMixRate), 2e-3) << index;
    }
    // The position counts the clip's own samples: 2 s at pitch 1.5 are 3 s, at 48,000 a second.
    // The second that follows at pitch 1 brings the time to 4.
    EXPECT_NEAR(playback.Position(), 3 * 48'000, 1e-3);

    playback.SetPitch(1);
    Listen(60);
    EXPECT_NEAR(playback.Time(), 4, 1e-6);
}

TEST_F(PlaybackTest, PausesResumesAndRunsOut) {
    playback.SetClip(Record(kOgg, 1, Glide));
    // Nothing was paused, so this must not start the clip.
    playback.UnPause();
    EXPECT_FALSE(playback.IsPlaying());

    playback.Play();
    Listen(30);
    playback.Pause();
    // This frame may still hold the end of the sound. The time nevertheless stays at the 0.5 s
    // where Pause was called.
    Listen(1);
    EXPECT_EQ(Peak(Listen(30)), 0);
    EXPECT_NEAR(playback.Time(), 0.5, 1e-6);

    playback.Play();
    // 29 frames from 0.5 s reach 0.98 s, just short of the end. The 10 after them pass it, and the
    // time stops at the clip's length.
    EXPECT_GT(Peak(Listen(29)), 0.3);
    EXPECT_TRUE(playback.IsPlaying());
    Listen(10);
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(playback.Time(), 1);

    // From the end, Play starts over at 0.
    playback.Play();
    EXPECT_EQ(playback.Time(), 0);
    for (const auto& [asked, held] : {std::pair{-3.0, 0.0}, {std::nan(""), 0.0}, {9.0, 1.0}}) {
        playback.SetTime(asked);
        EXPECT_EQ(playback.Time(), held);
    }
}

TEST_F(PlaybackTest, EffectsDoubleAtMostAndNeverClip) {
    const AudioClip clip = Record(kWav, 0.1, Glide);
    Audio::PlayEffect(clip, 5);
    // A scale of 5 counts as 2: the wave's peak of 0.4 becomes 0.8.
    EXPECT_NEAR(Peak(Listen(10)), 0.8, 0.01);

    for (int i = 0; i < 8; ++i) Audio::PlayEffect(clip);
    // Eight effects would add up to 8 * 0.4 = 3.2, but the mix is held just below full scale.
    EXPECT_NEAR(Peak(Listen(10)), 0.98, 0.01);
}

TEST_F(PlaybackTest, SpectrumFindsAToneWhateverTheVolume) {
    // The tone moves up an octave after half a second.
    constexpr int kBin = 100;
    // Bin 100 of a 2,048-sample transform is 100 * 44,100 / 2,048, about 2,153 Hz. The tone sits
    // exactly on a bin, so its level can be predicted, and the octave above falls on bin 200.
    playback.SetClip(Record(
        kWav, 1, [](double time) { return 0.5 * Sine((time < 0.5 ? 1.0 : 2.0) * kBin * kMixRate / 2048, time); }));
    playback.SetVolume(0.1f);
    playback.Play();
    Listen(10);

    std::array<float, kSpectrumBins> bins{};
    playback.GetSpectrum(bins);
    // The tone's own amplitude, not the 0.05 that remains of it at volume 0.1.
    EXPECT_NEAR(bins[kBin], 0.5, 1e-3);
    // A pure tone also spreads to the bins beside it, here about 0.34, but has to be gone five
    // bins away.
    EXPECT_NEAR(bins[kBin + 1], 0.5 * 0.48829 / 2 / 0.35875, 1e-3);
    EXPECT_LT(bins[kBin + 5], 1e-4);
    // Asked again in the same frame, as the second of a pair of visuals does.
    std::array<float, kSpectrumBins> again{};
    playback.GetSpectrum(again);
    EXPECT_EQ(again, bins);
    Listen(30);
    playback.GetSpectrum(bins);
    EXPECT_LT(bins[kBin], 1e-4);
    EXPECT_NEAR(bins[2 * kBin], 0.5, 1e-3);

    playback.Pause();
    playback.GetSpectrum(bins);
    EXPECT_EQ(std::ranges::max(bins), 0);
}

TEST_F(PlaybackTest, BadFilesAreSilent) {
    std::ofstream(folder.path / "text.ogg") << "OggS, but no more than that";
    for (const char* name : {"text.ogg", "missing.wav"}) {
        playback.SetClip(AudioClip::FromFile(folder.path / name));
        playback.SetTime(1);
        playback.Play();
        Audio::PlayEffect(playback.Clip());
        EXPECT_FALSE(playback.IsPlaying());
        EXPECT_EQ(playback.Clip().Length(), 0);
    }
    // Samples that are not numbers have to come out as zeros, since one NaN would spoil whatever
    // it is added to.
    Audio::PlayEffect(Record(kWav, 0.1, [](double) { return std::numeric_limits<double>::quiet_NaN(); }));
    EXPECT_TRUE(std::ranges::all_of(Listen(3), [](float sample) { return sample == 0; }));
}

TEST_F(PlaybackTest, WithoutADeviceItWarnsOnceAndKeepsTime) {
    int warnings = 0;
    // Counts messages of every level, so the single one expected below is all that may be logged.
    Log::Redirect([&](Log::Level, std::string_view) { ++warnings; });
    // The driver is chosen through the environment, so it must be set before Open.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Audio::Open(Audio::Output::Device);
    Audio::SetBufferSize(256);
    playback.SetClip(Record(kOgg, 2, Glide));
    playback.Play();
    Listen(60);
    EXPECT_NEAR(playback.Time(), 1, 1e-6);
    EXPECT_EQ(warnings, 1);
}

TEST_F(PlaybackTest, StreamsOnThroughEachBufferSizeOfADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Open(Audio::Output::Device);
    ASSERT_TRUE(AudioOutput::Get().HasCard());
    playback.SetClip(Record(kWav, 60, [](double time) { return 0.5 * Sine(1000, time); }));
    playback.Play();

    double time = 0;
    for (const int size : {1024, 256, 512}) {
        Audio::SetBufferSize(size);
        const double until = playback.Time() + 0.1;
        std::array<float, kSpectrumBins> bins{};
        // Waits until a tenth of a second has played at this size and the spectrum shows the tone,
        // so the samples are heard and not just the clock running.
        while (time < until || std::ranges::max(bins) < 0.4f) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(playback.IsPlaying()) << "nothing was heard at " << size;
            // The time must grow between looks about a millisecond apart, although a buffer of
            // 1,024 samples lasts 23 ms. It therefore cannot move only by whole buffers.
            ASSERT_GT(playback.Time(), time);
            time = playback.Time();
            playback.GetSpectrum(bins);
        }
    }
}

/// The music is cued again where its song's clock stands as it starts, and as it goes on after a pause, close to where
/// it was cued or paused: what was decoded ahead meanwhile plays on at once, where a stream of its own would begin
/// late.
TEST_F(PlaybackTest, CuedAgainNearbyItPlaysWhatWasDecodedAhead) {
    Audio::decodeAhead = true;
    const AudioClip clip = Record(kOgg, 10, Glide);
    const std::vector<StereoSample> expected = Decoded(clip);
    playback.SetClip(clip);
    // The count runs on across tests, so only its growth from here matters.
    const std::int64_t late = Audio::LateSamples();
    for (const bool paused : {false, true}) {
        const char* moment = paused ? "after a pause" : "at the start";
        // Real time for the decoding to get ahead. No frame is advanced meanwhile, so the position
        // stands still.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // 500 samples on, about 11 ms, and rounded to a whole sample so that the mix can be
        // compared with the decoded file one to one.
        const double from = std::round(playback.Position()) + 500;
        playback.SetPosition(from);
        paused ? playback.UnPause() : playback.Play();
        const std::vector<float> heard = Listen(30);
        for (std::size_t i = 128; i < heard.size(); ++i)
            ASSERT_NEAR(heard[i], expected[static_cast<std::size_t>(from) + i].left, 1e-4) << moment << ", " << i;
        EXPECT_EQ(Audio::LateSamples(), late) << moment;
        playback.Pause();
        Listen(1);
    }
    Audio::decodeAhead = false;
}

/// Timed frames decode the music ahead without a sound card, as the game does with one, and mix what is decoded.
TEST_F(PlaybackTest, DecodesAheadWithoutADeviceWhenAsked) {
    Audio::decodeAhead = true;
    playback.SetClip(Record(kOgg, 10, Glide));
    playback.Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<float> heard = Listen(30);
    Audio::decodeAhead = false;
    EXPECT_NEAR(Peak(heard), 0.4, 0.05);
}

}  // namespace
}  // namespace vf
