/*
 * Poses the body in each late update by adding the triggered move, if there is one, to the looping
 * idle sway. Both are read at the song's beat, so they follow the tempo.
 */
#include "patterns/bosses/boss_animator.h"

#include "core/state/game_state.h"
#include "platform/base/log.h"
#include "platform/scene/describe.h"

namespace vf {

void BossAnimator::Motion::Describe(Schema<Motion>& s) {
    s.Field("x", &Motion::x);
    s.Field("y", &Motion::y);
    s.Field("turn", &Motion::turn);
    s.Field("grow", &Motion::grow);
    s.Field("stretch", &Motion::stretch);
}

void BossAnimator::Describe(Schema<BossAnimator>& s) {
    s.Field("body", &BossAnimator::body);
    s.Field("idle", &BossAnimator::idle);
    s.Field("moves", &BossAnimator::moves);
    s.Operation("SetTrigger", &BossAnimator::SetTrigger);
}

float BossAnimator::Motion::Length() const {
    float length = 0;
    for (const Curve* curve : {&x, &y, &turn, &grow, &stretch})
        if (!curve->keys.empty()) length = std::max(length, curve->keys.back().time);
    return length;
}

void BossAnimator::SetTrigger(const std::string& name) {
    // An unknown name yields null, which also ends the move in progress and leaves just the sway.
    move = moves.Find(name);
    moveStart = GameState::CurrentBeat;
    if (!move) Log::Warn("Warning: the boss has no animation '{}'", name);
}

void BossAnimator::OnLateUpdate() {
    const float beat = GameState::CurrentBeat;
    if (move && beat - moveStart >= move->Length()) move = nullptr;
    // An idle motion without keys has length 0, which must not become the period of the repeat.
    const float idleBeat = idle.Length() > 0 ? Repeat(beat, idle.Length()) : 0;
    const auto now = [&](Curve Motion::*curve) {
        return (idle.*curve).At(idleBeat) + (move ? (move->*curve).At(beat - moveStart) : 0);
    };

    const float stretch = now(&Motion::stretch);
    body->SetLocalPosition(Vec2(now(&Motion::x), now(&Motion::y)));
    body->SetLocalRotation(now(&Motion::turn));
    // A stretch of 0.2 with a grow of 0.5 gives a width of 0.8 * 1.5 = 1.2 and a height of 1.8.
    body->SetLocalScale(Vec2(1 - stretch, 1 + stretch) * (1 + now(&Motion::grow)));
}

}  // namespace vf
