#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class CurveLaser;
class SlashLaser;

/// The beams that hit notes send to the boss. They are only for show, and light graphics do without them.
class BeamPool final : public Component {
public:
    static void Describe(Schema<BeamPool>& s);

    /// Makes every beam that the battle will have.
    void Fill();
    void Shoot(float laserOffset, float thiccness, bool preheat);
    void Slash(float angle, float thiccness);

private:
    struct FriendBeam {
        float opacity, width;
    };

    /// An idle beam. When all are busy, the one before it in this shot, or else the first, is merely aimed anew.
    CurveLaser& Aim(Ref<Object> source, Ref<CurveLaser> previous = {}) const;
    CurveLaser& FireFromFriend(Ref<Object> source, FriendBeam look, float laserOffset, Ref<CurveLaser> previous) const;

    Template curvyLaser, slashLaser;
    Ref<Object> avatar, leftFriend, rightFriend;
    std::vector<Ref<CurveLaser>> curvyLaserList;
    std::vector<Ref<SlashLaser>> slashLaserList;
};

}  // namespace vf
