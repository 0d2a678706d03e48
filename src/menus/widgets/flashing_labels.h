#pragma once

#include "platform/scene/component.h"

namespace vf {

/// A warning about a stat at rank F: the label on its object shows for as long as its screen says. An `IdleMotion`
/// beside it makes it pulse.
class FNotif final : public Component {
public:
    static void Describe(Schema<FNotif>& s);

    void setFlashing(bool status);
};

/// Shows the label on its object through a song that is played at SPC rank F, and otherwise hides it. An `IdleMotion`
/// beside it makes it pulse.
class ScaryFader final : public Component {
public:
    static void Describe(Schema<ScaryFader>&) {}

private:
    void OnStart() override;
};

}  // namespace vf
