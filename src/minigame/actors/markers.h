#pragma once

#include "minigame/actors/mawaru_sprite.h"

namespace vf {

/// A one-way platform: its top is at its object's y, and it is as wide as its object's x scale.
class Mawaru_Platform final : public Mawaru_Sprite {
public:
    static void Describe(Schema<Mawaru_Platform>& s);

private:
    void OnWake() override;
};

/// Hurts the character of a level.
class Mawaru_Spike final : public Mawaru_Sprite {
public:
    static void Describe(Schema<Mawaru_Spike>& s);
};

/// Marks where the character of a level starts.
class Mawaru_Spawnpos final : public Component {
public:
    static void Describe(Schema<Mawaru_Spawnpos>&) {}

    /// Where the level's marker stands, or `otherwise` when it has none.
    static Vec2 In(const Object& level, Vec2 otherwise) {
        const Ref<Mawaru_Spawnpos> marker = level.GetInChildren<Mawaru_Spawnpos>();
        return marker ? Vec2(marker->Owner().LocalPosition()) : otherwise;
    }
};

/// A decoration that throbs on every beat.
class Mawaru_Heart final : public Component {
public:
    static void Describe(Schema<Mawaru_Heart>&) {}

private:
    void OnWake() override { baseScale = Owner().LocalScale().x; }
    void OnUpdate() override;

    float baseScale = 1;
};

}  // namespace vf
