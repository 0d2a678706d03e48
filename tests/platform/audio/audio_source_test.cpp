#include "platform/audio/audio_source.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/reflect/yaml.h"
#include "platform/scene/describe.h"
#include "platform/scene/world.h"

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
    EXPECT_NEAR(PeakOver(1), plain / 2, 1e-4);
}

TEST_F(AudioSourceTest, AnUnknownClipIsALoadError) { EXPECT_THROW(Load("{clip: sounds/ui/nothing}"), LoadError); }

}  // namespace
}  // namespace vf
