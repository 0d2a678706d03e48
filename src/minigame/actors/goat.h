#pragma once

#include "minigame/actors/mawaru_sprite.h"
#include "platform/physics/collider.h"

namespace vf {

/// A guard that glides from post to post and searches the strip of floor in front of it.
class Mawaru_Goat final : public Component {
public:
    static void Describe(Schema<Mawaru_Goat>& s);

    /// One that is not on the floor yet comes in from the nearer side, and turns at once.
    void TweenToPosition(Vec2 position, Ease ease);
    void TweenToAngle(float degrees);
    /// Leaves the floor by the nearer side.
    void GoAway();
    /// Blinks the line that it will search along, without the farthest `crop` of its length.
    void ShowSight(float seconds, float crop);

    /// A goat that has spotted the character does neither any more.
    void StartSearch();
    void StopSearch();

    bool Sees(Vec2 worldPoint, float radius) const;
    void Fire();
    bool HasSpotted() const { return spottedPlayer; }

    float tweenTime = 0;  ///< The seconds that its next move and turn take.

private:
    void OnUpdate() override;
    void TurnHead();

    Ref<Mawaru_Sprite> head;
    Ref<Renderer> laserSight, warning;
    Ref<Object> eyebeam, laser;
    Ref<Collider> hitbox;

    bool alive = false, searching = false, spottedPlayer = false;
    float searchTimer = 0, sightDisplay = 0;
    TweenHandle positionTween, angleTween;
};

}  // namespace vf
