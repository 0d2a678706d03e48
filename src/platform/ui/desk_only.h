#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace vf {

/// Shows its children only while the player is at a desk: the keys that stand for the touches taught beside them.
class DeskOnly final : public Component {
public:
    static void Describe(Schema<DeskOnly>&) {}

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { shown.reset(); }
    void OnLateUpdate() override { Show(); }
    void Show();

    std::optional<bool> shown;
};

}  // namespace vf
