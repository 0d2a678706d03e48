#pragma once

#include "platform/render/sprite_renderer.h"

namespace vf {

/// Something that flies straight through a level. Its section moves it and decides what it hits.
class Missile : public Component {
public:
    static void Describe(Schema<Missile>& s);

    void Launch(Vec2 from, Vec2 velocity);
    /// One frame's flight, which ends once it is `bound` or more from the middle of its level on either axis.
    virtual void Fly();
    void Park() { Owner().SetActive(false); }

    bool IsAlive() const { return Owner().IsActive(); }
    /// False while it is parked.
    virtual bool Touches(Vec2 point, float reach) const;

    /// Off the screen, and as far as the level's own things fly.
    float bound = 9;

private:
    Vec2 spd{0};
};

/// Two planets that circle each other as they cross the floor.
class Mawaru_Planet final : public Missile {
public:
    static void Describe(Schema<Mawaru_Planet>& s);

    /// Gives both a face, each of its own, or takes the faces away.
    void ShowEmoji(bool show);
    void Fly() override;
    bool Touches(Vec2 point, float reach) const override;

private:
    float radius = 0.5f;
    float turn = 1;  ///< Half turns in a beat, counter-clockwise.
};

/// A cat that runs across the floor.
class Mawaru_Cat final : public Missile {
public:
    static void Describe(Schema<Mawaru_Cat>& s);

    void Fly() override;

    Ref<SpriteRenderer> cat;
};

}  // namespace vf
