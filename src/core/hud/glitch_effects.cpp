/*
 * Copies each effect's strengths into its material on late update, so a strength set earlier in
 * the frame is the one the shader gets. The scene schema binds the same fields by name, on top of
 * what ScreenEffect describes.
 */
#include "core/hud/glitch_effects.h"

#include "platform/scene/describe.h"

namespace vf {

void AnalogGlitch::Describe(Schema<AnalogGlitch>& s) {
    s.Base<ScreenEffect>();
    s.Field("scanLineJitter", &AnalogGlitch::scanLineJitter);
    s.Field("colorDrift", &AnalogGlitch::colorDrift);
    s.Field("verticalJump", &AnalogGlitch::verticalJump);
}

void AnalogGlitch::OnLateUpdate() {
    material.Set("_ScanLineJitter", scanLineJitter);
    material.Set("_ColorDrift", colorDrift);
    material.Set("_VerticalJump", verticalJump);
}

void DigitalGlitch::Describe(Schema<DigitalGlitch>& s) {
    s.Base<ScreenEffect>();
    s.Field("intensity", &DigitalGlitch::intensity);
}

void DigitalGlitch::OnLateUpdate() { material.Set("_Intensity", intensity); }

}  // namespace vf
