/*
 * Sets a platform's texture offset from its width as it wakes, and rescales a heart from its
 * waking scale each frame.
 */
#include "minigame/actors/markers.h"

#include "minigame/actors/motions.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {

void Mawaru_Platform::Describe(Schema<Mawaru_Platform>& s) { s.Base<Mawaru_Sprite>(); }

void Mawaru_Platform::OnWake() {
    Mawaru_Sprite::OnWake();
    material.Set("_TexOffset", Vec4(0, 0, Owner().LocalScale().x, 1));
}

void Mawaru_Spike::Describe(Schema<Mawaru_Spike>& s) { s.Base<Mawaru_Sprite>(); }

// From a base of 1 this gives 1.25 on the beat.
void Mawaru_Heart::OnUpdate() { Owner().SetLocalScale(baseScale + 0.25f * Bounce(SongBeat())); }

}  // namespace vf
