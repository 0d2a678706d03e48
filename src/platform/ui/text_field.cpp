/*
 * Edits a string under one focus that all fields share. `Focus` ends the former holder's edit,
 * notes the keys already down and starts text entry; each update then takes the frame's typing and
 * checks for the ways an edit ends. `DropFocus` gives up the keyboard without raising an event, so
 * `Focus` and `OnUpdate` raise `onEndEdit` themselves after it.
 */
#include "platform/ui/text_field.h"

#include "platform/base/strings.h"
#include "platform/input/input.h"
#include "platform/input/text_entry.h"
#include "platform/render/draw_queue.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/time/time.h"
#include "platform/ui/pointers.h"

namespace vf {
namespace {

Ref<TextField> focused;

}  // namespace

void TextField::Describe(Schema<TextField>& s) {
    s.Base<Control>();
    s.Property("text", &TextField::Text, &TextField::SetText);
    s.Field("maxLength", &TextField::maxLength);
    s.Field("label", &TextField::label);
    s.Field("caret", &TextField::caret);
    s.Field("placeholder", &TextField::placeholder);
    s.Field("onChanged", &TextField::onChanged);
    s.Field("onEndEdit", &TextField::onEndEdit);
    s.Field("onSubmit", &TextField::onSubmit);
    s.Operation("Focus", &TextField::Focus);
}

void TextField::SetText(const std::string& value) {
    text = value;
    if (IsLive()) Show();
}

bool TextField::IsFocused() const { return focused.Get() == this; }
bool TextField::AnyIsFocused() { return static_cast<bool>(focused); }

void TextField::Focus() {
    if (const Ref<TextField> other = focused; other && !IsFocused()) {
        other->DropFocus();
        other->onEndEdit(other->text);
    }
    focused = this;
    focusFrame = Time::Frame();
    // Focusing a field that already has the focus comes here too: it notes the held keys anew and
    // ends no edit.
    heldAtFocus.clear();
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        if (Input::IsHeld(static_cast<Key>(key))) heldAtFocus.push_back(static_cast<Key>(key));
    TextEntry::Start();
    // What was typed in the frame that opened it, as a box opens after the frame's steps, is its own as well.
    TakeTyping();
    Show();
}

void TextField::DropFocus() {
    // Lets a field without the focus be disabled without taking the keyboard from the one that has
    // it.
    if (!IsFocused()) return;
    focused = nullptr;
    TextEntry::Stop();
    Show();
}

bool TextField::HeldFromBefore(Key key) const { return std::ranges::find(heldAtFocus, key) != heldAtFocus.end(); }

void TextField::OnUpdate() {
    OfferToTouch();
    if (!IsFocused()) return;
    // Comes before the typing is taken, so a key that has been let go counts again from its next
    // press.
    std::erase_if(heldAtFocus, [](Key key) { return !Input::IsHeld(key); });
    TakeTyping();
    TextEntry::Show(text);
    // The system's keyboard put away ends the edit as Escape does.
    const bool closed = TextEntry::TakeClosed();
    const auto pressed = [this](Key key) { return Input::WasPressed(key) && !HeldFromBefore(key); };
    // The touch that gave it the keyboard, through another control, is not one elsewhere.
    const bool touchedElsewhere =
        Time::Frame() != focusFrame && std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
            return touch.phase == TouchPhase::Began && Pointers::ControlAt(touch.position).Get() != this;
        });
    const bool submitted = pressed(Key::Return);
    if (!submitted && !touchedElsewhere && !closed && !pressed(Key::Escape)) return;
    // Comes before the events, so a handler that focuses a field again is not undone.
    DropFocus();
    onEndEdit(text);
    if (submitted) onSubmit(text);
}

void TextField::TakeTyping() {
    // `std::exchange` returns the frame noted before, so when `Focus` and `OnUpdate` both call
    // this in one frame, nothing is typed twice.
    if (std::exchange(typingTakenIn, Time::Frame()) == Time::Frame()) return;
    std::u32string characters = DecodeUtf8(text);
    if (Input::WasPressed(Key::Backspace) && !HeldFromBefore(Key::Backspace) && !characters.empty())
        characters.pop_back();
    const bool spaceFromBefore = HeldFromBefore(Key::Space);
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        if (typed == TextEntry::kErase && !characters.empty()) characters.pop_back();
        // The limit holds back typing only; text from `SetText` may be longer and is not cut.
        if (typed >= U' ' && !(typed == U' ' && spaceFromBefore) && std::ssize(characters) < maxLength)
            characters += typed;
    }
    if (EncodeUtf8(characters) == text) return;
    SetText(EncodeUtf8(characters));
    onChanged(text);
}

void TextField::OfferToTouch() const {
    const Affine toScreen = ToScreen(Owner());
    const Rect area = Area();
    if (!interactable || Pointers::ControlAt(toScreen * area.Center()).Get() != this) return;
    TextEntry::Offer({toScreen * area.min, toScreen * area.max});
}

void TextField::Show() {
    constexpr float kCaretGap = 2;
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
    if (!caret) return;
    caret->SetActive(IsFocused());
    // A centred label ends half its width from its position: a width of 80 puts the caret 40 + 2
    // to the right, and 80 + 2 for other alignments.
    caret->SetLocalPosition(Vec2(label->Owner().LocalPosition()) +
                            Vec2(label->Width() / (label->align == Align::Center ? 2.f : 1.f) + kCaretGap, 0));
}

}  // namespace vf
