#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class SpriteRenderer;

/// The halos that grow out of a column's button: one for each press, kept while it is held.
class ButtonGlows final : public Component {
public:
    static void Describe(Schema<ButtonGlows>& s);

    /// Does nothing while all of them are showing.
    void Trigger();

    bool held = false;

private:
    struct Glow {
        Ref<SpriteRenderer> renderer;
        float grown = 1, faded = 1;  ///< Each runs from 0 to 1.
    };

    void OnWake() override;
    void OnUpdate() override;
    void Step(Glow& glow) const;

    Template glowyPrefab;
    std::array<Glow, 5> glows;
};

}  // namespace vf
