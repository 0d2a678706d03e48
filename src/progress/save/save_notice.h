#pragma once

#include "platform/scene/component.h"

namespace vf {

/// Tells the player when the game can no longer be saved: once as each run of failed writes begins, over any screen.
/// The first one lasts across all scenes.
class SaveNotice final : public Component {
public:
    static void Describe(Schema<SaveNotice>& s);

private:
    void OnWake() override;
    void OnUpdate() override;

    static inline Ref<SaveNotice> instance;

    Ref<Object> popup;
    int toldRuns = 0;  ///< Of `SaveManager::failedRuns` and the store's refusals.
};

}  // namespace vf
