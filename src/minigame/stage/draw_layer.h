#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Gives one drawing order to every renderer below its object, so that they sort among themselves by depth alone.
class DrawLayer final : public Component {
public:
    static void Describe(Schema<DrawLayer>& s);

private:
    /// After the sections have filled their pools.
    int Order() const override { return 50; }
    void OnWake() override;

    int order = 0;
};

}  // namespace vf
