#pragma once

#include "platform/scene/component.h"

namespace vf {

/// A piece of the story's UI, which scripts show and hide by its object's name. It fades the `Group` on its object and
/// stays active, so the components below it run on while it is hidden.
class NovelUI : public Component {
public:
    static void Describe(Schema<NovelUI>& s);

    /// Runs once when the story engine starts, before the first script.
    virtual void InitializeAsync() {}

    /// It counts as visible, and takes touches, from the call to show it until the call to hide it.
    bool IsVisible() const { return visible; }
    void SetVisible(bool on) { ChangeVisibility(on, fadeSeconds); }
    void ChangeVisibility(bool on, float seconds);

protected:
    virtual void HandleVisibilityChanged(bool /*nowVisible*/) {}
    void OnWake() override;

private:
    Routine Fade(float seconds);

    bool visible = false;
    float fadeSeconds = 0.2f;
    RoutineHandle fade;
};

}  // namespace vf
