/*
 * Turns an expression, a look direction and a speaking flag into input for the model's animator.
 * An expression is triggered at once; look and speech are only stored, as the position of a target
 * object and as a flag, and OnUpdate reads them in each frame. Load must come before
 * SetAppearance, because Model() throws while there is no model, whereas OnUpdate just waits for
 * one.
 */
#include "story/actors/layered_model_controller.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {
namespace {

/// Scene units to the side of the model at which a look to the left or the right aims, and where it is full.
constexpr float kLookReach = 10;

}  // namespace

void LayeredModelController::Describe(Schema<LayeredModelController>& s) {
    s.Field("controlLook", &LayeredModelController::controlLook);
    s.Field("controlMouth", &LayeredModelController::controlMouth);
    s.Field("mouthAnimationSpeed", &LayeredModelController::mouthAnimationSpeed);
    s.Field("mouthAnimationLimit", &LayeredModelController::mouthAnimationLimit);
    s.Field("sortingMode", &LayeredModelController::sortingMode);
    s.Property("mouthOpening", &LayeredModelController::MouthOpening);
    s.Property("lookSide", &LayeredModelController::LookSide);
    s.Field("isSpeaking", &LayeredModelController::isSpeaking);
    s.Operation("SetAppearance", &LayeredModelController::SetAppearance);
    s.Operation("SetLookDirection", &LayeredModelController::SetLookDirection);
    s.Operation("SetIsSpeaking", &LayeredModelController::SetIsSpeaking);
}

void LayeredModelController::SetAppearance(std::string_view appearance) {
    if (!Model().Animator().Trigger(appearance)) Log::Warn("{} has no expression '{}'", Owner().name, appearance);
}

void LayeredModelController::OnWake() {
    // Exists only with `controlLook`, which is why SetLookDirection and OnUpdate test that flag
    // before they use it.
    if (controlLook) lookTarget = Object::Create("LookTarget", Owner());
}

void LayeredModelController::SetLookDirection(LookDirection direction) {
    if (!controlLook) return;
    const float side = direction == LookDirection::Left ? -1 : direction == LookDirection::Right ? 1 : 0;
    // With the owner at x = 3, a look to the left puts the target at -7, and LookSide returns (-7
    // - 3) / 10 = -1.
    lookTarget->SetPosition(Vec2(Owner().Position()) + Vec2(side * kLookReach, 0));
}

float LayeredModelController::LookSide() const {
    return (lookTarget->Position().x - Owner().Position().x) / kLookReach;
}

float LayeredModelController::MouthOpening() const {
    // The absolute sine opens and closes the mouth once in pi / speed seconds: by default about
    // 0.31 s, between 0 and 0.65.
    return isSpeaking ? mouthAnimationLimit * std::abs(std::sin(Time::Now() * mouthAnimationSpeed)) : 0;
}

void LayeredModelController::OnUpdate() {
    if (!model) return;
    // Both inputs are set before Step, so that this frame's step can use them.
    if (controlMouth) model->Animator().SetMouthOpening(MouthOpening());
    if (controlLook) model->Animator().SetLookTarget(LookSide());
    model->Animator().Step(Time::Delta());
}

}  // namespace vf
