/*
 * Runs a ball's growth, drop and end of contact as one chain of tweens, with physics switched on
 * by the falling flag.
 */
#include "minigame/actors/soccerball.h"

#include <utility>

#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {

void Mawaru_Soccerball::Describe(Schema<Mawaru_Soccerball>& s) {
    s.Base<Mawaru_Sprite>();
    s.Field("rb", &Mawaru_Soccerball::rb);
    s.Field("hitbox", &Mawaru_Soccerball::hitbox);
    s.Field("hasBeenHit", &Mawaru_Soccerball::hasBeenHit);
    s.Field("scored", &Mawaru_Soccerball::scored);
    s.Field("despawned", &Mawaru_Soccerball::despawned);
}

void Mawaru_Soccerball::Spawn(float delay, Ref<Collider> kicker) {
    // With a delay of 4 the ball has grown at beat 1, drops at 3.5 and passes through the kicker
    // from 4.5.
    Tween(this)
        .Scale(baseScale, Beats(1))
        .Wait(Beats(delay - 1.5f))
        .Call([this] { falling = true; })
        .Wait(Beats(1))
        .Call([this, kicker] { PassThrough(*kicker); });
}

bool Mawaru_Soccerball::Despawn() {
    Hide();
    rb->SetSimulated(false);
    // True on the first call only, so a caller can count each removal once.
    return !std::exchange(despawned, true);
}

void Mawaru_Soccerball::OnUpdate() {
    Mawaru_Sprite::OnUpdate();
    if (scored) hitTimer += TimeAdj();
}

// The physics runs on through the count that resumes play, so the ball sits that out.
void Mawaru_Soccerball::OnFixedUpdate() { rb->SetSimulated(falling && !GameState::paused); }

}  // namespace vf
