/*
 * Turns SDL's events into calls on `Input`, with touches and mouse buttons going through virtual
 * fingers. `Poll` empties the queue and sets `eventMoment` before it hands an event to its
 * handler, so the handlers depend on being called from there. What they feed does not show in the
 * game until `Input::BeginFrame`, except for the mouse position, which changes at once. Losing or
 * regaining the player runs through `SetAway`, called for window events here and for a page's
 * visibility by the web loop.
 */
#include "platform/input/devices.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include <SDL.h>

#include "platform/base/strings.h"
#include "platform/input/desk_fingers.h"
#include "platform/input/event_stamps.h"
#include "platform/input/input_source.h"
#include "platform/input/press_moments.h"
#include "platform/input/virtual_finger.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"

namespace vf {
namespace {

std::map<std::pair<SDL_TouchID, SDL_FingerID>, VirtualFinger> screenFingers;
VirtualFinger leftButton, rightButton;
bool away = false, quitting = false;
/// When the event being handled happened.
double eventMoment = 0;
EventStamps stamps;

void OnFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
    InputSource::SetAtDesk(false);
    const Vec2 position = Window::ToCanvas({event.x, event.y});
    // Ids are kept with their device, and `operator[]` makes a new finger for an unknown pair,
    // such as one still on the glass after `SetAway` emptied the map.
    VirtualFinger& finger = screenFingers[{event.touchId, event.fingerId}];
    if (event.type == SDL_FINGERDOWN) {
        finger.Press(position, PressMoments::OfFinger(event.fingerId, eventMoment));
    } else if (event.type == SDL_FINGERMOTION) {
        finger.Move(position, PressMoments::OfMove(event.fingerId, eventMoment));
    } else {
        // The lift has a position of its own, fed as a last move because `Release` takes none.
        finger.Move(position);
    }
    if (event.type != SDL_FINGERUP) return;
    finger.Release();
    screenFingers.erase({event.touchId, event.fingerId});
}

void MoveMouse(Uint32 window, int x, int y) {
    int width = 1, height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(window), &width, &height);
    // Half a pixel aims at the pixel's centre: x = 0 in a window 100 wide gives 0.005.
    Input::SetMousePosition(Window::ToCanvas((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    leftButton.Move(Input::MousePosition());
}

void OnButton(const SDL_MouseButtonEvent& event) {
    InputSource::SetAtDesk(true);
    MoveMouse(event.windowID, event.x, event.y);
    const bool down = event.state == SDL_PRESSED;
    const double moment = down ? PressMoments::OfButton(event.button, eventMoment) : eventMoment;
    if (event.button == SDL_BUTTON_LEFT) down ? leftButton.Press(Input::MousePosition(), moment) : leftButton.Release();
    if (event.button == SDL_BUTTON_RIGHT)
        down ? rightButton.Press(DeskFingers::SecondFingerPlace(), moment) : rightButton.Release();
}

void OnKey(const SDL_KeyboardEvent& event) {
    static const EnumNames names = Describe(Key{});
    const bool down = event.state == SDL_PRESSED;
    const SDL_Scancode code = event.keysym.scancode;
    if (code == SDL_SCANCODE_F11 && down && !event.repeat) Window::ToggleFullScreen();

    // SDL's names match ours once the spaces are out: "Left Shift" becomes "LeftShift".
    const std::string name = code == SDL_SCANCODE_KP_ENTER ? "Return" : Replace(SDL_GetScancodeName(code), " ", "");
    const auto known = std::ranges::find(names, name, &Enumerator::name);
    if (known == names.end()) return;
    const auto key = static_cast<Key>(known->number);
    // `SetKey` ignores a press of a key already fed as down, so the repeats of other keys do
    // nothing. A release put in first makes a held Backspace press anew, and the two show in
    // successive frames.
    if (event.repeat && key == Key::Backspace) Input::SetKey(key, false);
    Input::SetKey(key, down, down && !event.repeat ? PressMoments::OfKey(key, eventMoment) : eventMoment);
}

/// The window's events that take the player away from the game, and those that bring them back. A phone's browser may
/// hide the page, when the phone is locked, without taking its focus.
constexpr std::pair<Uint8, bool> kAwayEvents[] = {
    {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_HIDDEN, true}, {SDL_WINDOWEVENT_MINIMIZED, true},
    {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_SHOWN, false}, {SDL_WINDOWEVENT_RESTORED, false},
};

void OnWindow(const SDL_WindowEvent& event) {
    const auto known = std::ranges::find(kAwayEvents, event.event, [](const auto& entry) { return entry.first; });
    if (known != std::end(kAwayEvents)) Devices::SetAway(known->second);
}

}  // namespace

void Devices::SetAway(bool now) {
    // Several events can report one departure, such as a minimize and a lost focus; the scene
    // hears of it once.
    if (std::exchange(away, now) == now) return;
    if (away) {
        // Cancelling comes first: fingers that `Input` already has as up ignore a later release,
        // so the touches end as cancelled and not as lifted.
        Input::CancelAll();
        screenFingers.clear();
        leftButton = rightButton = {};
    }
    World::NotifyPause(away);
}

/// Events are stamped as they are queued, which is either as they come, where the system queues them from a thread of
/// its own, or as they are taken here. That is why this is also called while a frame waits for its time.
bool Devices::Poll() {
    stamps.Read(Input::Now(), SDL_GetTicks64());
    // Once a quit is taken, the rest of the queue stays unread and further calls return false too.
    for (SDL_Event event; !quitting && SDL_PollEvent(&event);) {
        eventMoment = stamps.MomentOf(event.common.timestamp, Input::Now());
        switch (event.type) {
            case SDL_QUIT: quitting = true; break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            case SDL_MOUSEMOTION: MoveMouse(event.motion.windowID, event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_MOUSEWHEEL: Input::Scroll(event.wheel.preciseY); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_TEXTINPUT: Input::Type(event.text.text); break;
            case SDL_WINDOWEVENT: OnWindow(event.window); break;
        }
    }
    return !quitting;
}

}  // namespace vf
