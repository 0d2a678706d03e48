/*
 * Turns presses and releases into a scale change, events and a sound. OnPress remembers the scale
 * that OnRelease puts back, and a release inside goes on to the virtual Click, which Toggle
 * overrides to flip its state first.
 */
#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/scene/describe.h"

namespace vf {

void Button::Describe(Schema<Button>& s) {
    s.Base<Control>();
    s.Field("onPress", &Button::onPress);
    s.Field("onRelease", &Button::onRelease);
    s.Field("onClick", &Button::onClick);
    s.Field("sound", &Button::sound);
    s.Field("pressedOpacity", &Button::pressedOpacity);
    s.Field("disabledOpacity", &Button::disabledOpacity);
    s.Field("pressedScale", &Button::pressedScale);
    s.Field("keys", &Button::keys);
}

void Button::OnPress(Vec2) {
    pressed = true;
    restingScale = Owner().LocalScale();
    Owner().SetLocalScale(restingScale * pressedScale);
    onPress();
}

void Button::OnRelease(bool inside) {
    // Cleared before the events, so handlers already see the opacity of a released button.
    pressed = false;
    // A scale that something else has set meanwhile stays.
    if (Owner().LocalScale() == restingScale * pressedScale) Owner().SetLocalScale(restingScale);
    onRelease();
    if (inside) Click();
}

void Button::Click() {
    if (sound) Audio::PlayEffect(sound);
    onClick();
}

void Toggle::Describe(Schema<Toggle>& s) {
    s.Base<Button>();
    // Goes through SetOn so that setting the value also updates the marks.
    s.Property("isOn", &Toggle::IsOn, &Toggle::SetOn);
    s.Field("onMark", &Toggle::onMark);
    s.Field("offMark", &Toggle::offMark);
    s.Field("onChanged", &Toggle::onChanged);
}

void Toggle::SetOn(bool on) {
    isOn = on;
    if (onMark) onMark->SetActive(on);
    if (offMark) offMark->SetActive(!on);
}

void Toggle::Click() {
    // The state changes before any event is raised, so handlers of both `onChanged` and `onClick`
    // read the new one.
    SetOn(!isOn);
    onChanged(isOn);
    Button::Click();
}

}  // namespace vf
