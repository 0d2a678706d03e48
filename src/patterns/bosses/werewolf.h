#pragma once

#include <string>

#include "patterns/verix_danmaku_base.h"

namespace vf {

/// The boss of "Moon Fever", who fights on HARD only. Each function is one verse.
class Werewolf final : public VerixDanmakuBase {
public:
    static void Describe(Schema<Werewolf>& s);

private:
    void CreateHardPatterns() override;
    void Hunt();
    void Chorus();
    void Moonrise();
    void Chase();
    void Fever();

    void Ring(float beat, int count, float firstAngle, float speed, Type bullet);
    /// Switches a placed laser on, turns it by `turn` at every tenth of a beat from `firstStep`, and frees it.
    void Swing(const std::string& name, float on, float firstStep, float off, float turn);
    void Claw(const std::string& name, float beat, float beats, float angle, float turn);
    /// Four slashes, each given `repeats` times, that wander from the right to the left and back.
    void Slashes(float beat, float interval, int repeats, float rightAngle, float lead);
};

}  // namespace vf
