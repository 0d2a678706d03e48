#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/input/input.h"
#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace vf {

class Button : public Control {
public:
    static void Describe(Schema<Button>& s);

    float Opacity() const override { return !interactable ? disabledOpacity : pressed ? pressedOpacity : 1; }

    Event<> onPress, onRelease;
    /// Follows `onRelease` when the finger lifts on the button.
    Event<> onClick;
    AudioClip sound;
    float pressedOpacity = 0.65f, disabledOpacity = 0.4f, pressedScale = 1;
    /// Each clicks it as a tap would, while a tap could reach it: Escape for a way back, Return for a confirmation.
    std::vector<Key> keys;

protected:
    virtual void Click();

private:
    void OnPress(Vec2) override;
    void OnRelease(bool inside) override;

    bool pressed = false;
    Vec2 restingScale{1};
};

/// A button that is on or off.
class Toggle final : public Button {
public:
    static void Describe(Schema<Toggle>& s);

    bool IsOn() const { return isOn; }
    /// Does not raise `onChanged`.
    void SetOn(bool on);

    Event<bool> onChanged;

private:
    void OnWake() override { SetOn(isOn); }
    void Click() override;

    bool isOn = false;
    /// Shown while it is on, and while it is off.
    Ref<Object> onMark, offMark;
};

}  // namespace vf
