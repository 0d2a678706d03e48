#pragma once

#include "platform/scene/component.h"

namespace vf {

/// A warning about a stat at rank F: the label on its object flashes for as long as its screen says.
class FNotif final : public Component {
public:
    static void Describe(Schema<FNotif>& s);

    void setFlashing(bool status);

private:
    void OnUpdate() override;

    bool flashing = false;
};

/// Flashes the label on its object through a song that is played at SPC rank F, and otherwise hides it.
class ScaryFader final : public Component {
public:
    static void Describe(Schema<ScaryFader>& s);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool flashing = false;
};

}  // namespace vf
