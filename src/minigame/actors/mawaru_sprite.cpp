/*
 * Steps a sprite through a list of frames in music time and scales it for short effects. The
 * update and SetState both choose curFrame and leave the showing to ShowFrame, and SetAnim goes
 * through SetState. curAnim bounds the stepping, and baseScale is the size that the effects are
 * measured from.
 */
#include "minigame/actors/mawaru_sprite.h"

#include <utility>

#include "minigame/stage/stage_clock.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {

void Mawaru_Sprite::Describe(Schema<Mawaru_Sprite>& s) {
    s.Base<SpriteRenderer>();
    s.Field("frames", &Mawaru_Sprite::frames);
    s.Field("curFrame", &Mawaru_Sprite::curFrame);
    s.Field("frameDelay", &Mawaru_Sprite::frameDelay);
    s.Field("animate", &Mawaru_Sprite::animate);
    s.Field("loop", &Mawaru_Sprite::loop);
    s.Field("baseScale", &Mawaru_Sprite::baseScale);
    s.Field("frameTimings", &Mawaru_Sprite::frameTimings);
    s.Operation("SetState", &Mawaru_Sprite::SetState);
    s.Operation("Hide", &Mawaru_Sprite::Hide);
    s.Operation("Unhide", &Mawaru_Sprite::Unhide);
    s.Operation("ShuffleFrames", &Mawaru_Sprite::ShuffleFrames);
    s.Operation("Pulse", &Mawaru_Sprite::Pulse);
    s.Operation("Jounce", &Mawaru_Sprite::Jounce);
}

void Mawaru_Sprite::OnWake() {
    if (!frames.empty()) SetState(curFrame);
}

void Mawaru_Sprite::OnUpdate() {
    if (frames.size() < 2 || !animate) return;
    frameTime += TimeAdj();
    if (frameTime <= frameDelay) return;
    // The surplus carries over to keep the average pace, and one update steps by one frame at
    // most.
    frameTime -= frameDelay;
    if (curFrame + 1 < std::ssize(frames) && (curAnim.lastFrame < 0 || curFrame < curAnim.lastFrame)) {
        ++curFrame;
    } else if (loop) {
        // Without loop, curFrame stays on the last frame of the range.
        curFrame = curAnim.firstFrame;
    }
    ShowFrame();
}

void Mawaru_Sprite::SetState(int frame) {
    // With four frames, SetState(4) lands on the first frame of the running range.
    curFrame = frame < std::ssize(frames) ? frame : curAnim.firstFrame;
    frameTime = 0;
    // A frame past the running range widens it, so that the stepping does not throw it back at once.
    if (curAnim.lastFrame >= 0 && curAnim.lastFrame < curFrame) curAnim.lastFrame = curFrame;
    ShowFrame();
}

void Mawaru_Sprite::ShowFrame() {
    // A figure that has not woken yet, in a game that a reset has left off, has nothing to show.
    if (frames.empty()) return;
    sprite = frames.at(curFrame);
    if (frameTimings.size() == frames.size()) frameDelay = frameTimings[curFrame];
}

void Mawaru_Sprite::SetAnim(const Anim& anim, int skip) {
    // Lets a caller ask for the same range every frame without restarting it.
    if (anim == curAnim) return;
    curAnim = anim;
    animate = anim.animate;
    SetState(anim.firstFrame + skip);
}

void Mawaru_Sprite::ShuffleFrames() {
    const auto count = static_cast<int>(frames.size());
    // Each place swaps with one from itself onward, so places already dealt are not drawn again.
    for (int i = 0; i < count; ++i) std::swap(frames[i], frames[Random::Int(i, count)]);
}

void Mawaru_Sprite::Pulse(float seconds, float start, float end, Ease ease) { Spring(Vec2(start), end, seconds, ease); }

void Mawaru_Sprite::Jounce(float seconds, float strength, Ease ease) {
    // A strength of 0.3 starts at 1.3 times the width and 0.7 times the height.
    Spring({1 + strength, 1 - strength}, 1, seconds, ease);
}

void Mawaru_Sprite::Spring(Vec2 from, float to, float seconds, Ease ease) {
    // An earlier tween left running would go on writing the same scale.
    pulseTween.Kill();
    Owner().SetLocalScale(from * baseScale);
    pulseTween = Tween(this).Scale(to * baseScale, seconds).Ease(ease);
}

}  // namespace vf
