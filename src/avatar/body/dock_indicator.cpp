/*
 * Draws the ring around the dock and the line from there to the avatar. `DrawLine` takes the
 * dock's position from the circle but not its size, so both calls need the same radius.
 */
#include "avatar/body/dock_indicator.h"

#include "avatar/player_motion.h"
#include "core/state/game_state.h"
#include "platform/scene/describe.h"

namespace vf {

void DockIndicator::Describe(Schema<DockIndicator>& s) {
    s.Field("dockCircle", &DockIndicator::dockCircle);
    s.Field("dockLine", &DockIndicator::dockLine);
}

void DockIndicator::DrawCircle(float radius) {
    constexpr int kDegreesPerPoint = 6;
    dockCircle->SetEnabled(GameState::DockIndicator);
    dockCircle->points.clear();
    // 360 is left out, as it would repeat the first point; that makes 60 points.
    for (int degrees = 0; degrees < 360; degrees += kDegreesPerPoint)
        dockCircle->points.push_back(Direction(static_cast<float>(90 - degrees)) * radius);
}

void DockIndicator::DrawLine(Vec2 avatar, float radius) {
    dockLine->SetEnabled(GameState::DockIndicator && !PlayerMotion::docked);
    const Vec2 dock = dockCircle->Owner().LocalPosition();
    dockLine->points = {MoveTowards(dock, avatar, radius + dockLine->width / 2), avatar};
}

}  // namespace vf
