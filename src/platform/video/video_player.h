#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/audio/playback.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/event.h"
#include "platform/video/video_clip.h"
#include "platform/video/video_feed.h"

namespace vf {

/// Shows a video, centred on its object, and plays its soundtrack. Both follow the audio clock, so they stay together.
/// A video that cannot play counts as prepared and then as ended, so nothing waits for it in vain.
class VideoPlayer final : public Renderer {
public:
    static void Describe(Schema<VideoPlayer>& s);

    const VideoClip& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const VideoClip& value);

    /// Opens the clip and decodes its first picture. `Play` does so too.
    void Prepare();
    bool IsPrepared() const { return prepared; }
    bool HasFailed() const { return failed; }

    /// The time runs once the clip is prepared. One that has ended, and rests on its last picture, starts over.
    void Play();
    /// Rewinds, closes the clip and shows nothing.
    void Stop();
    bool IsPlaying() const { return playing; }

    /// Seconds.
    double Time() const { return time; }
    void SetTime(double seconds);
    /// Seconds; 0 before `Prepare`.
    double Length() const;
    /// The number of the picture on show, which follows a jump at the next frame step.
    std::int64_t Frame() const { return frame; }
    /// Needs `Prepare`.
    void SetFrame(std::int64_t number);

    void Draw(DrawList& list) override;

    /// In the object's units: the default fills the screen under a `Canvas`.
    Vec2 size = Screen::kSize;
    bool loop = false;
    /// Plays whenever it becomes enabled.
    bool playOnWake = false;
    float volume = 1;
    /// When set, the soundtrack also follows this source's volume.
    Ref<AudioSource> output;

    /// Videos decode ahead, on threads of their own, when the sound card keeps the time, as in the game, or when
    /// this is set, as it is while frames are timed. Otherwise, and wherever no thread can start, a picture is decoded
    /// only when drawn, which costs nothing while nobody looks and gives a script's screenshot the exact frame.
    static inline bool decodeAhead = false;

    Event<> onPrepared;
    /// Not raised when a loop starts over.
    Event<> onEnded;

private:
    int Order() const override { return -900; }
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;
    /// Late, so that a fade made in this frame is heard in it.
    void OnLateUpdate() override { SetSoundtrackVolume(); }

    void Fail(std::string_view reason);
    void Advance();
    /// Lets the time and the soundtrack run from where `time` stands.
    void Run();
    void End();
    void SetSoundtrackVolume();

    VideoClip clip;
    std::unique_ptr<VideoFeed> feed;
    Playback soundtrack;
    bool prepared = false, failed = false, playing = false;

    double time = 0;
    double origin = 0;  ///< Where time 0 lies on the audio clock.
    std::int64_t frame = 0;

    VideoPicture picture;
    std::unique_ptr<DynamicTexture> texture;
};

}  // namespace vf
