/*
 * Plays clips through scene objects loaded from YAML and checks the samples that come out of the
 * mix. Audio::Advance mixes the given span of time, and LastMix holds only the result of the
 * latest call, so a test acts, advances and then reads at once. The world and the audio output are
 * shared between tests, which is why the fixture clears the one and closes the other after each
 * test.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/sound_file.h"
#include "platform/reflect/yaml.h"
#include "platform/scene/describe.h"
#include "platform/scene/world.h"
#include "platform/storage/temp_folder.h"

namespace vf {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    ~AudioSourceTest() override {
        World::Clear(true);
        Audio::Close();
    }

    static AudioSource& Load(const std::string& fields) {
        auto source = std::make_unique<AudioSource>();
        TypeOf<AudioSource>().Read(source.get(), ParseYaml(fields, "scene.yaml"));
        return static_cast<AudioSource&>(Object::Create("Music").Attach(std::move(source)));
    }

    // The highest left sample of the one mix that its own Advance makes. The value is signed, so a
    // trough does not count, and what was mixed by earlier calls is left out.
    static float PeakOver(double seconds) {
        Audio::Advance(seconds);
        return std::ranges::max(AudioOutput::Get().LastMix(), {}, &StereoSample::left).left;
    }
};

TEST_F(AudioSourceTest, PlaysWhileItsObjectLives) {
    AudioSource& source = Load("{playOnWake: true, clip: sounds/ui/coin, loop: true}");
    Audio::Advance(3);
    source.Owner().KeepAcrossScenes();
    World::Clear(false);
    EXPECT_GT(PeakOver(1), 0.2);

    source.Owner().Destroy();
    // A short mix first takes up whatever may still sound of the destroyed source, so that the
    // second after it has to be exactly silent.
    Audio::Advance(0.02);
    EXPECT_EQ(PeakOver(1), 0);
}

TEST_F(AudioSourceTest, OneShotsTakeItsVolumeAndLeaveItsClipAlone) {
    const AudioClip coin = AudioClip::Named("sounds/ui/coin");
    Audio::PlayEffect(coin);
    const float plain = PeakOver(1);

    const AudioSource& source = Load("{clip: sounds/ui/unlock, volume: 0.25}");
    source.PlayOneShot(coin, 2);
    EXPECT_FALSE(source.IsPlaying());
    // The source's volume and the scale of the call multiply: 0.25 * 2 = 0.5, half of what the
    // plain effect gave.
    EXPECT_NEAR(PeakOver(1), plain / 2, 1e-4);
}

TEST_F(AudioSourceTest, AOneShotKnownInAdvanceStartsAtItsSample) {
    const AudioClip coin = AudioClip::Named("sounds/ui/coin");
    const AudioSource& source = Load("{clip: sounds/ui/unlock}");
    const auto listen = [] {
        Audio::Advance(0.25);
        std::vector<float> left;
        for (const StereoSample& sample : AudioOutput::Get().LastMix()) left.push_back(sample.left);
        // Mixes the remainder of the clip away, so that the next round starts from silence.
        Audio::Advance(1);
        return left;
    };
    Audio::Advance(1.0 / 60);
    source.PlayOneShot(coin);
    const std::vector<float> whole = listen();

    // Seconds after the frame's moment, and the sample of the next mix at which the clip starts. One whose start was
    // mixed already starts whole with the next mix.
    for (const auto& [after, start] : {std::pair{0.0, 0}, std::pair{0.01, 441}, std::pair{-0.005, 0}}) {
        Audio::Advance(1.0 / 60);
        source.PlayOneShotAfter(after, coin);
        const std::vector<float> heard = listen();
        const auto silent = [](float sample) { return std::abs(sample) < 1e-6f; };
        // For 0.01 s the first 0.01 * 44,100 = 441 samples have to be silent. For a start of 0 the
        // range is empty and the check passes by itself.
        EXPECT_TRUE(std::all_of(heard.begin(), heard.begin() + start, silent)) << after << " s after";
        for (size_t i = 0; i + start < heard.size(); ++i)
            ASSERT_NEAR(heard[start + i], whole[i], 1e-6) << "sample " << i << ", " << after << " s after";
    }
}

TEST_F(AudioSourceTest, ARecordingHoldsWhatWasMixedWhileItRan) {
    const TempFolder folder;
    const auto path = folder.path / "mix.wav";
    Audio::Advance(0.5);
    Audio::Record(path.string());
    Audio::PlayEffect(AudioClip::Named("sounds/ui/coin"));
    Audio::Advance(0.25);
    // A copy, since the Advance further down replaces the last mix.
    const std::vector<StereoSample> mixed(AudioOutput::Get().LastMix().begin(), AudioOutput::Get().LastMix().end());
    Audio::Record("");
    Audio::Advance(0.25);

    SoundFile file(path);
    // Neither the half second mixed before the recording nor the quarter second after it may be in
    // the file, so its length is that of the one mix in between.
    ASSERT_EQ(file.Format().samples, std::ssize(mixed));
    std::vector<StereoSample> recorded(mixed.size());
    file.Read(recorded);
    EXPECT_GT(std::ranges::max(recorded, {}, &StereoSample::left).left, 0.2);
    for (std::size_t i = 0; i < mixed.size(); ++i) ASSERT_EQ(recorded[i].right, mixed[i].right) << "sample " << i;
    EXPECT_THROW(Audio::Record((folder.path / "missing" / "mix.wav").string()), std::runtime_error);
}

TEST_F(AudioSourceTest, AnUnknownClipIsALoadError) { EXPECT_THROW(Load("{clip: sounds/ui/nothing}"), LoadError); }

}  // namespace
}  // namespace vf
