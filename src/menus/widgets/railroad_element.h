#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace vf {

/// The tint of a control that is not for the player yet.
inline constexpr Color kGreyedOut{0.45f, 0.45f, 0.45f};

/// A piece of the first-time guidance: a marker that shows during one step of it, a control that is greyed during one,
/// or a notice that its screen shows.
class RailroadElement final : public Component {
public:
    static void Describe(Schema<RailroadElement>& s);

    void close();
    /// What the notice stands in for while it shows, such as the prompt that it lies on.
    const Ref<Object>& StandsFor() const { return standsFor; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The marker that announces a second outfit ends its step by being shown.
    bool EnterStep() const;
    bool HasServed() const;
    void UpdateNotice(bool applies, bool& seen);

    int railroadIndex = 0;
    /// It follows the guidance through the wardrobe instead of the one through the menus.
    bool outfitRailroad = false;
    /// It waits while the story is pointed at, so that one screen shows one marker at a time.
    bool waitsForStory = false;
    bool fader = false;
    bool diffNotice = false, charSwapNotice = false;
    float revealTime = 0;
    Ref<Object> standsFor;
};

}  // namespace vf
