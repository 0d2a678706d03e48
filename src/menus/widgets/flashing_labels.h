#pragma once

#include "platform/scene/component.h"

namespace vf {

/// A warning about a stat at rank F: the label on its object shows, pulsing, for as long as its screen says.
class FNotif final : public Component {
public:
    static void Describe(Schema<FNotif>& s);

    void setFlashing(bool status);

private:
    void OnUpdate() override;

    bool flashing = false;
};

/// Pulses the label on its object through a song that is played at SPC rank F or under the challenge "Break", and
/// otherwise hides it.
class ScaryFader final : public Component {
public:
    static void Describe(Schema<ScaryFader>& s);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool flashing = false;
};

}  // namespace vf
