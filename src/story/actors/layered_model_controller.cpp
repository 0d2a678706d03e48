#include "story/actors/layered_model_controller.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/describe.h"
#include "platform/time/time.h"

namespace vf {

void LayeredModelController::Describe(Schema<LayeredModelController>& s) {
    s.Field("controlLook", &LayeredModelController::controlLook);
    s.Field("controlMouth", &LayeredModelController::controlMouth);
    s.Field("mouthAnimationSpeed", &LayeredModelController::mouthAnimationSpeed);
    s.Field("mouthAnimationLimit", &LayeredModelController::mouthAnimationLimit);
    s.Property("mouthOpening", &LayeredModelController::MouthOpening);
    s.Field("isSpeaking", &LayeredModelController::isSpeaking);
    s.Operation("SetAppearance", &LayeredModelController::SetAppearance);
    s.Operation("SetLookDirection", &LayeredModelController::SetLookDirection);
    s.Operation("SetIsSpeaking", &LayeredModelController::SetIsSpeaking);
}

void LayeredModelController::SetAppearance(std::string_view appearance) {
    if (!Model().Animator().Trigger(appearance)) Log::Warn("{} has no expression '{}'", Owner().name, appearance);
}

void LayeredModelController::SetLookDirection(LookDirection direction) {
    if (!controlLook) return;
    Model().Animator().SetLookTarget(direction == LookDirection::Left ? -1 : direction == LookDirection::Right ? 1 : 0);
}

float LayeredModelController::MouthOpening() const {
    return isSpeaking ? mouthAnimationLimit * std::abs(std::sin(Time::Now() * mouthAnimationSpeed)) : 0;
}

void LayeredModelController::OnUpdate() {
    if (!model) return;
    if (controlMouth) model->Animator().SetMouthOpening(MouthOpening());
    model->Animator().Step(Time::Delta());
}

}  // namespace vf
