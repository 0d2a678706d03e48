#pragma once

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace vf {

/// Moves its object after the first finger that lands above the receptors, and back to its dock, where it started,
/// when that finger lifts. Any further finger there fires a burst. Its state is `PlayerMotion`.
class Steering final : public Component {
public:
    static void Describe(Schema<Steering>&) {}

    /// How far it may go in this frame until it has caught up with the finger.
    static float MaxStep();

    void BeginFrame();
    /// Takes the place of the two steps below. A finger may take hold again while the resume counts down.
    void WaitOutPause();
    void ReadFingers();
    void Move();

    bool IsHeadingHome() const;
    Vec2 Dock() const { return dockPos; }
    Vec2 Target() const { return targetPos; }
    bool HasCaughtUp() const { return snappedToFinger; }
    int ReleaseDelay() const { return phantomTeleporting; }
    /// The stretch covered in this frame, counting the jump to where a finger was lifted.
    Vec2 SweptFrom(Vec2 lastPosition) const;

private:
    void OnWake() override;
    static void Grab(int finger);
    void Aim(Vec2 pixel);
    void Release();
    void ArmGlide();
    void Glide();
    void Follow();

    Vec2 dockPos{0};
    /// Where the finger points, or last pointed.
    Vec2 targetPos{0};
    /// It has caught up during this drag, and from then on keeps up at any speed.
    bool snappedToFinger = false;
    /// Frames for which a flick can still be hit, so that it is no free leap across the field.
    int phantomTeleporting = 0;
    float currentTweenTime = 0;
};

}  // namespace vf
