#pragma once

#include "platform/render/camera.h"

namespace vf {

/// A failing video signal. Each strength runs from 0 to 1.
class AnalogGlitch final : public ScreenEffect {
public:
    static void Describe(Schema<AnalogGlitch>& s);

    bool IsVisible() const override { return scanLineJitter > 0 || colorDrift > 0 || verticalJump > 0; }

    float scanLineJitter = 0, colorDrift = 0, verticalJump = 0;

private:
    void OnLateUpdate() override;
};

/// Blocks of the picture torn from their places. The intensity runs from 0 to 1.
class DigitalGlitch final : public ScreenEffect {
public:
    static void Describe(Schema<DigitalGlitch>& s);

    bool IsVisible() const override { return intensity > 0; }

    float intensity = 0;

private:
    void OnLateUpdate() override;
};

}  // namespace vf
