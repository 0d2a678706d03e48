/*
 * Turns elapsed time into a frame of the playing clip and puts it on the object's
 * `SpriteRenderer`; starting a clip and each update both end in `ShowFrame`.
 */
#include "platform/render/sprite_animator.h"

#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void SpriteAnimator::Clip::Describe(Schema<Clip>& s) {
    s.Field("frames", &Clip::frames);
    s.Field("fps", &Clip::fps);
    s.Field("loop", &Clip::loop);
}

void SpriteAnimator::Describe(Schema<SpriteAnimator>& s) {
    s.Field("clips", &SpriteAnimator::clips);
    s.Field("speed", &SpriteAnimator::speed);
    s.Field("unscaled", &SpriteAnimator::unscaled);
    s.Field("onFinished", &SpriteAnimator::onFinished);
    s.Operation("Play", &SpriteAnimator::Play);
}

void SpriteAnimator::Play(const std::string& clip) {
    // This points into `clips`, so the entry must stay in place while it plays.
    playing = &clips.at(clip);
    elapsed = 0;
    ShowFrame();
}

void SpriteAnimator::OnEnable() {
    if (!playing && !clips.empty()) Play(clips.begin()->first);
}

void SpriteAnimator::OnUpdate() {
    if (!playing) return;
    // A negative speed counts as 0, which keeps `elapsed` from going below zero, where the cast to
    // an index would be undefined.
    elapsed += (unscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.f);
    ShowFrame();
}

void SpriteAnimator::ShowFrame() {
    // At 12 fps, 0.5 s gives index 6. With four frames a loop shows 6 % 4 = 2, while a single run
    // holds frame 3 and finishes.
    const auto index = static_cast<size_t>(elapsed * playing->fps), count = playing->frames.size();
    if (count > 0)
        Get<SpriteRenderer>()->sprite = playing->frames[playing->loop ? index % count : std::min(index, count - 1)];
    if (playing->loop || index < count) return;
    // Cleared before the event, so that a handler can start another clip without having it wiped
    // out here.
    playing = nullptr;
    onFinished();
}

}  // namespace vf
