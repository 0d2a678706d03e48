#pragma once

#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace vf {

class Label;

/// A line of text to type into. A touch gives it the keyboard; Return, Escape or a touch elsewhere ends the edit.
/// A key still held from before it took the keyboard (the Return or Space that went on to it) is not its own until it
/// has been let go: it neither ends the edit nor erases, and its repeats type no spaces. Every other key types at
/// once, as a quick typist's first letters come while that key is still down.
class TextField final : public Control {
public:
    static void Describe(Schema<TextField>& s);

    const std::string& Text() const { return text; }
    /// Raises no event.
    void SetText(const std::string& value);

    void Focus();
    bool IsFocused() const;
    /// While one has the keyboard, keys are its own: Escape ends its edit and clicks no way back.
    static bool AnyIsFocused();

    Event<std::string> onChanged, onEndEdit;
    /// Follows `onEndEdit` when Return ended the edit.
    Event<std::string> onSubmit;
    /// In characters.
    int maxLength = 32;

private:
    void OnEnable() override { Show(); }
    void OnPress(Vec2) override { Focus(); }
    void OnUpdate() override;
    void OnDisable() override { DropFocus(); }
    bool HeldFromBefore(Key key) const;
    void TakeTyping();
    /// Tells the system where a touch would give it the keyboard.
    void OfferToTouch() const;
    void DropFocus();
    void Show();

    std::string text;
    /// The label, and two optional marks: one follows the text while typing, one shows while it is empty.
    Ref<Label> label;
    Ref<Object> caret, placeholder;
    std::vector<Key> heldAtFocus;
    long focusFrame = -1;
    /// The frame whose typing it has taken, which it takes once.
    long typingTakenIn = -1;
};

}  // namespace vf
