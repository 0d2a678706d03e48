#pragma once

#include <optional>

#include "platform/locale/locale.h"
#include "platform/scene/component.h"

namespace vf {

/// Words the label on its object for the player's hands: `deskKey` at a desk, and `touchKey` at a touch screen, also
/// at a desk when there is no `deskKey`.
class DeskWording final : public Component {
public:
    static void Describe(Schema<DeskWording>& s);

    /// Takes other words, shown at once.
    void Word(LocalizedString touch, LocalizedString desk);

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { shown.reset(); }
    void OnLateUpdate() override { Show(); }
    void Show();

    LocalizedString touchKey, deskKey;
    std::optional<bool> shown;
};

}  // namespace vf
