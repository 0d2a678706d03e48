#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace vf {

/// Keeps the camera on its object at `sceneHeight` in proportion to the screen's shape.
class MatchHeight final : public Component {
public:
    static void Describe(Schema<MatchHeight>& s);

private:
    void OnUpdate() override;

    float sceneHeight = 960;
};

/// Enlarges the image on its object, which was sized for a 3:4 screen, to cover a taller one.
class BGScaler final : public Component {
public:
    static void Describe(Schema<BGScaler>& s);

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 baseSize{0};
    /// The width over the height of the screen that the image is sized for now.
    float aspectRatio = 0.75f;
};

/// Enlarges the image on its object, which was sized for a 9:16 screen, to cover a taller one.
class CreditsBGScaler final : public Component {
public:
    static void Describe(Schema<CreditsBGScaler>&) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 baseSize{0};
};

/// Moves a picture whose two halves are alike. Going down, it never runs out.
class BGScroll final : public Component {
public:
    static void Describe(Schema<BGScroll>& s);

private:
    void OnUpdate() override;

    /// Upwards, in the parent's units a second.
    float scrollSpeed = 100;
};

}  // namespace vf
