/*
 * Plays a video against the audio clock. `Run` fixes where time 0 lies on that clock, each update
 * derives the time and picture number from it and tells the feed which picture is wanted, and
 * `Draw` shows what the feed hands over. The flags `prepared`, `failed` and `playing` decide what
 * an update does, and `Stop` resets all three.
 */
#include "platform/video/video_player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/base/background.h"
#include "platform/base/log.h"
#include "platform/render/draw_list.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

/// A soundtrack may be longer than its video, so it fades at the video's end.
constexpr double kFadeSeconds = 0.5;

}  // namespace

void VideoPlayer::Describe(Schema<VideoPlayer>& s) {
    s.Base<Renderer>();
    s.Property("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip);
    s.Field("size", &VideoPlayer::size);
    s.Field("loop", &VideoPlayer::loop);
    s.Field("playOnWake", &VideoPlayer::playOnWake);
    s.Field("volume", &VideoPlayer::volume);
    s.Field("output", &VideoPlayer::output);
    s.Field("onPrepared", &VideoPlayer::onPrepared);
    s.Field("onEnded", &VideoPlayer::onEnded);
    s.Property("time", &VideoPlayer::Time, &VideoPlayer::SetTime);
    s.Property("frame", &VideoPlayer::Frame, &VideoPlayer::SetFrame);
    s.Property("length", &VideoPlayer::Length);
    s.Property("isPlaying", &VideoPlayer::IsPlaying);
    s.Operation("Play", &VideoPlayer::Play);
    s.Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::SetClip(const VideoClip& value) {
    if (value == clip) return;
    Stop();
    clip = value;
}

void VideoPlayer::Prepare() {
    // A failed clip is not tried again until `Stop` clears `failed`.
    if (feed || failed) return;
    const auto file = clip.Locate();
    if (!file) return Fail("There is no such video");

    const bool ahead = kCanStartThreads && (decodeAhead || Audio::Opened() == Audio::Output::Device);
    try {
        feed = std::make_unique<VideoFeed>(*file, ahead ? VideoFeed::Decoding::Ahead : VideoFeed::Decoding::OnTake);
        soundtrack.SetClip(AudioClip::Named(feed->Format().soundtrack));
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void VideoPlayer::Play() {
    if (playing) return;
    Prepare();
    // Set even if `Prepare` has just failed, so that the next updates still raise `onPrepared` and
    // then `onEnded`.
    playing = true;
    if (time >= Length()) time = 0;
    if (prepared) Run();
}

void VideoPlayer::Stop() {
    soundtrack.Stop();
    feed = nullptr;
    texture = nullptr;
    prepared = failed = playing = false;
    time = 0;
    frame = 0;
}

void VideoPlayer::SetTime(double seconds) {
    // NaN fails the comparison too and becomes 0. A time past the end is kept here; `Play` and
    // `Advance` deal with it.
    time = seconds > 0 ? seconds : 0;
    if (playing && prepared) Run();
}

double VideoPlayer::Length() const {
    return feed ? static_cast<double>(feed->Format().frames) / feed->Format().frameRate : 0;
}

void VideoPlayer::SetFrame(std::int64_t number) {
    if (feed) SetTime(static_cast<double>(number) / feed->Format().frameRate);
}

void VideoPlayer::Draw(DrawList& list) {
    if (feed && feed->Take(picture)) {
        const VideoFormat& format = feed->Format();
        if (!texture) texture = std::make_unique<DynamicTexture>(format.width, format.height);
        // The old bytes go back to the feed, to be decoded into, so no picture is ever copied.
        texture->Swap(picture);
    }
    if (texture) list.AddQuad(*texture, Owner().ToWorld(), Rect::Around(size), Rect{{0, 1}, {1, 0}}, color);
}

void VideoPlayer::OnEnable() {
    if (playOnWake) Play();
}

void VideoPlayer::OnUpdate() {
    if (feed && !feed->Error().empty()) Fail(feed->Error());
    if (!prepared && (failed || (feed && feed->IsPrepared()))) {
        // Set before the event, so a handler that calls `Play` or `SetTime` starts the clock at
        // once. A handler may also call `Stop`, hence the fresh test of both flags below.
        prepared = true;
        if (playing) Run();
        onPrepared();
    }
    if (prepared && playing) Advance();
}

void VideoPlayer::Fail(std::string_view reason) {
    // The reason may point into the feed's own text, so it is logged before the feed goes.
    Log::Error("Cannot play the video '{}': {}", clip.name, reason);
    failed = true;
    feed = nullptr;
    soundtrack.SetClip({});
}

void VideoPlayer::Advance() {
    // A failed video has no feed, which the lines below dereference.
    if (failed) return End();

    time = AudioOutput::Get().Now() - origin;
    // With a length of 10, a time of 10.02 becomes 0.02, and `SetTime` moves the origin and
    // restarts the soundtrack there.
    if (loop && time >= Length()) SetTime(std::fmod(time, Length()));
    time = std::min(time, Length());
    // Rounding can reach one past the last picture: of 300 pictures at 30 a second, 9.99 s gives
    // 300, which is cut to 299.
    frame = std::min<std::int64_t>(std::llround(time * feed->Format().frameRate), feed->Format().frames - 1);
    feed->Want(frame);
    // Exact equality works because the time was just clamped to the length.
    if (time == Length()) End();
}

void VideoPlayer::Run() {
    // At clock 100 with `time` 2.5 the origin is 97.5, so one second later `Advance` gets 3.5.
    origin = AudioOutput::Get().Now() - time;
    SetSoundtrackVolume();
    soundtrack.Stop();
    soundtrack.SetTime(time);
    soundtrack.Play();
}

void VideoPlayer::End() {
    // Cleared before the event, because `Play` returns early while it is set and a handler may
    // want to start again.
    playing = false;
    soundtrack.Stop();
    onEnded();
}

void VideoPlayer::SetSoundtrackVolume() {
    // Ten seconds long and at 9.75, a video has a fade of 0.25 / 0.5 = 0.5.
    const float fade = loop ? 1 : Clamp01(static_cast<float>((Length() - time) / kFadeSeconds));
    soundtrack.SetVolume(volume * fade * (output ? output->Volume() : 1));
}

}  // namespace vf
