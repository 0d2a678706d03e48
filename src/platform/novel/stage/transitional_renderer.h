#pragma once

#include <functional>
#include <memory>

#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace vf {

/// Shows a texture that is drawn anew for each frame, tinted by `color`, faded as a whole, and blurred.
class TransitionalRenderer final : public Renderer {
public:
    void Draw(DrawList& list) override;

    void FadeTo(float target, float seconds);
    /// `intensity` runs from 0 to 1.
    void Blur(float intensity, float seconds);
    float Fade() const { return fade; }

    /// Called just before drawing, to bring `texture` and `area` up to date.
    std::function<void()> refresh;
    std::shared_ptr<RenderTexture> texture;
    /// What the texture covers, in the object's space.
    Rect area;

private:
    void SetBlur(float intensity);

    float fade = 1, blur = 0;
    TweenHandle fading, blurring;
};

}  // namespace vf
