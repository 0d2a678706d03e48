/*
 * Draws an outfit's ranks as a four-cornered shape and slides it from one outfit's ranks to the
 * next. `UpdateQuadragon` sets the colours and starts a tween, which calls `SetReach` to rebuild
 * the fill and its outline.
 */
#include "progress/wardrobe_screen/stat_polygon.h"

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr float kReachPerRank = 13, kLeastReach = 1;

}  // namespace

void StatPolygon::Describe(Schema<StatPolygon>& s) {
    s.Field("looks", &StatPolygon::looks);
    s.Field("fillAlpha", &StatPolygon::fillAlpha);
}

void StatPolygon::UpdateQuadragon(const Outfit& outfit, int look, float duration) {
    // `at` throws for a look outside 0 to 4.
    Get<LineRenderer>()->color = looks.at(look);
    Get<MeshRenderer>()->color = looks.at(look).WithAlpha(fillAlpha);

    const Vec4 ranks(outfit.getStat("HP"), outfit.getStat("ATK"), outfit.getStat("TEC"), outfit.getStat("SPC"));
    // Rank 7 reaches 91, while rank 0 still reaches 1, which keeps the corners apart. `from` is a
    // copy, because `SetReach` overwrites `reach` during the tween.
    const Vec4 from = reach, to = glm::max(ranks * kReachPerRank, kLeastReach);
    // A tween still running would go on writing `reach` against the new one.
    quadRoutine.Kill();
    quadRoutine = Tween(this)
                      .Value(0, 1, duration, [this, from, to](float t) { SetReach(Lerp(from, to, t)); })
                      .Ease(Ease::Linear);
}

void StatPolygon::SetReach(Vec4 value) {
    // `Corner` reads `reach`, so this comes first.
    reach = value;
    Get<MeshRenderer>()->vertices = {{Corner(kHP), 0}, {0, Corner(kATK)}, {Corner(kTEC), 0}, {0, Corner(kSPC)}};
    Get<LineRenderer>()->points = Get<MeshRenderer>()->vertices;
}

}  // namespace vf
