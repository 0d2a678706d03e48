/*
 * Turns events that come at any time into a state that stands still for a frame. `Press`,
 * `SetKey`, `Type` and their like add to queues and buffers, and `BeginFrame` takes from these
 * what `Touches`, `WasPressed` and the other readers then see until its next call. A finger or key
 * goes through at most one press or release in a frame, so a tap that came and went between two
 * frames still shows as down in one and up in the next.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/desk_fingers.h"
#include "platform/input/hand_over.h"
#include "platform/input/input_source.h"

namespace vf {
namespace {

/// Seconds between an event and the frame that shows it; nothing without both moments.
float Lateness(Moment event, Moment frame) {
    return event && frame ? static_cast<float>(std::max(*frame - *event, 0.0)) : 0;
}

class Finger {
public:
    void Feed(TouchPhase change, std::optional<Vec2> to = {}, Moment at = {}) {
        // Lets in a press only while the finger is fed as up, and the rest only while it is down,
        // so the queue never holds two presses without an end between them.
        if (fedDown == (change == TouchPhase::Began)) return;
        fedDown = change == TouchPhase::Began || change == TouchPhase::Moved;
        fedPosition = to.value_or(fedPosition);
        changes.push_back({change, fedPosition, at});
    }

    /// Takes in what was fed, up to and including one press or release.
    std::optional<Touch> Next(int id, Moment frame) {
        if (!down && changes.empty()) return std::nullopt;
        const Vec2 before = position;
        TouchPhase phase = TouchPhase::Moved;
        Moment at, firstMove;
        // Queued moves merge into one, but a press or release ends the loop and is the last one
        // popped. With a move, a release and a press waiting, this frame shows the release and the
        // next one the press.
        for (; !changes.empty() && phase == TouchPhase::Moved; changes.pop_front()) {
            const Change& change = changes.front();
            phase = change.phase;
            position = change.position;
            at = change.at;
            if (phase == TouchPhase::Moved && !firstMove) firstMove = at;
        }
        // This is also where a finger lands that is down with nothing waiting.
        if (phase == TouchPhase::Moved && position == before) phase = TouchPhase::Stationary;

        const bool begins = phase == TouchPhase::Began;
        // A press has no delta, since `before` is where the finger's previous touch ended.
        const Touch touch{id, phase, position, begins ? Vec2(0) : position - before,
                          Lateness(begins ? at : firstMove, frame)};
        down = !touch.IsOver();
        return touch;
    }

    bool IsFree() const { return !down && changes.empty(); }

private:
    struct Change {
        TouchPhase phase;
        Vec2 position;
        Moment at;
    };

    std::deque<Change> changes;
    Vec2 position{0}, fedPosition{0};
    bool down = false, fedDown = false;
};

struct KeyState {
    bool fedDown = false, held = false, changed = false;
    Moment pressedAt;
    std::deque<Moment> waitingChanges;  ///< When each happened, presses and releases in turn.
};

template <class T>
struct Buffered {
    T shown{}, fed{};
    // What was fed since the last flip shows for one frame; text or scrolling that nobody read is
    // replaced.
    void Flip() { shown = std::exchange(fed, {}); }
};

std::array<Finger, Input::kMaxFingers> fingers;
std::array<KeyState, static_cast<size_t>(Key::Count)> keys;
std::vector<Touch> touches;
Buffered<std::string> typed;
Buffered<float> wheel;
Vec2 mouse{0};
Moment frameMoment;
HandOverWatch handOver;

KeyState& StateOf(Key key) { return keys.at(static_cast<size_t>(key)); }

}  // namespace

EnumNames Describe(Key) {
    EnumNames names;
    // The order must be that of `Key`: a name's number is its index, as 8 is for "Space", and
    // `Devices` casts it back to a `Key`.
    for (const char* name : {"A", "S", "D", "F", "Z", "X", "C", "V", "Space", "Return", "Escape", "Backspace", "Left",
                             "Right", "Up", "Down", "LeftShift"})
        names.emplace_back(name, names.size());
    return names;
}

std::span<const Touch> Input::Touches() { return touches; }

bool Input::IsHeld(Key key) { return StateOf(key).held; }
bool Input::WasPressed(Key key) { return StateOf(key).changed && StateOf(key).held; }
Moment Input::PressMoment(Key key) { return WasPressed(key) ? StateOf(key).pressedAt : std::nullopt; }
float Input::PressLateness(Key key) { return Lateness(PressMoment(key), frameMoment); }
float Input::HandOverDelay() { return handOver.Delay(); }
Moment Input::FrameMoment() { return frameMoment; }
const std::string& Input::TypedText() { return typed.shown; }
float Input::Wheel() { return wheel.shown; }
Vec2 Input::MousePosition() { return mouse; }

void Input::Press(int id, Vec2 position, Moment at) { fingers.at(id).Feed(TouchPhase::Began, position, at); }
void Input::Move(int id, Vec2 position, Moment at) { fingers.at(id).Feed(TouchPhase::Moved, position, at); }
void Input::Release(int id) { fingers.at(id).Feed(TouchPhase::Ended); }

void Input::SetKey(Key key, bool down, Moment at) {
    if (down) InputSource::SetAtDesk(true);
    // Only real changes are queued, so presses and releases alternate; `BeginFrame` relies on that
    // and just flips `held`.
    if (std::exchange(StateOf(key).fedDown, down) != down) StateOf(key).waitingChanges.push_back(at);
}

void Input::Type(std::string_view text) { typed.fed += text; }
void Input::Scroll(float notches) {
    InputSource::SetAtDesk(true);
    wheel.fed += notches;
}
void Input::SetMousePosition(Vec2 position) { mouse = position; }

void Input::CancelAll() {
    // These ends queue up behind whatever still waits, so they show in the coming frames and not
    // at once.
    for (size_t key = 0; key < keys.size(); ++key) SetKey(static_cast<Key>(key), false);
    for (Finger& finger : fingers) finger.Feed(TouchPhase::Canceled);
}

int Input::FreeId() {
    // An id stays taken until its end has been shown. Asking twice without a press between gives
    // the same id.
    const auto free = std::ranges::find_if(fingers, &Finger::IsFree);
    return free == fingers.end() ? -1 : static_cast<int>(free - fingers.begin());
}

double Input::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Input::BeginFrame(Moment moment) {
    frameMoment = moment;
    for (KeyState& key : keys) {
        key.changed = !key.waitingChanges.empty();
        if (!key.changed) continue;
        key.held = !key.held;
        key.pressedAt = key.waitingChanges.front();
        key.waitingChanges.pop_front();
    }
    typed.Flip();
    wheel.Flip();
    // Must come after the keys and the typed text, which it reads, and before the touches are
    // gathered, so that its fingers show in this same frame.
    DeskFingers::Step();

    touches.clear();
    for (int id = 0; id < kMaxFingers; ++id)
        if (const auto touch = fingers[id].Next(id, moment)) touches.push_back(*touch);
    WatchHandOver();
}

/// Only a frame on the clock of presses can tell how late it has them.
void Input::WatchHandOver() {
    if (!frameMoment) return handOver.Clear();
    handOver.Frame(*frameMoment);
    // The lateness gives back the moment of the press or first move. With frames at 10.00, 10.02,
    // 10.04 and now 10.06, a lateness of 0.05 means 10.01; the frame due was 10.02, so the delay
    // is 0.04. A touch without a moment has lateness 0 and counts as on time.
    for (const Touch& touch : touches)
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
            handOver.Handed(*frameMoment - touch.lateness);
    for (const KeyState& key : keys)
        if (key.changed && key.held && key.pressedAt) handOver.Handed(*key.pressedAt);
}

}  // namespace vf
