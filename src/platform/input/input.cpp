#include "platform/input/input.h"

#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/desk_fingers.h"

namespace vf {
namespace {

class Finger {
public:
    void Feed(TouchPhase change, std::optional<Vec2> to = {}) {
        if (fedDown == (change == TouchPhase::Began)) return;
        fedDown = change == TouchPhase::Began || change == TouchPhase::Moved;
        fedPosition = to.value_or(fedPosition);
        changes.emplace_back(change, fedPosition);
    }

    /// Takes in what was fed, up to and including one press or release.
    std::optional<Touch> Next(int id) {
        if (!down && changes.empty()) return std::nullopt;
        const Vec2 before = position;
        TouchPhase phase = TouchPhase::Moved;
        for (; !changes.empty() && phase == TouchPhase::Moved; changes.pop_front())
            std::tie(phase, position) = changes.front();
        if (phase == TouchPhase::Moved && position == before) phase = TouchPhase::Stationary;

        const Touch touch{id, phase, position, phase == TouchPhase::Began ? Vec2(0) : position - before};
        down = !touch.IsOver();
        return touch;
    }

    bool IsFree() const { return !down && changes.empty(); }

private:
    std::deque<std::pair<TouchPhase, Vec2>> changes;
    Vec2 position{0}, fedPosition{0};
    bool down = false, fedDown = false;
};

struct KeyState {
    bool fedDown = false, held = false, changed = false;
    int waitingChanges = 0;
};

template <class T>
struct Buffered {
    T shown{}, fed{};
    void Flip() { shown = std::exchange(fed, {}); }
};

std::array<Finger, Input::kMaxFingers> fingers;
std::array<KeyState, static_cast<size_t>(Key::Count)> keys;
std::vector<Touch> touches;
Buffered<std::string> typed;
Buffered<float> wheel;
Vec2 mouse{0};

KeyState& StateOf(Key key) { return keys.at(static_cast<size_t>(key)); }

}  // namespace

EnumNames Describe(Key) {
    EnumNames names;
    for (const char* name : {"A", "S", "D", "F", "Z", "X", "C", "V", "Space", "Return", "Escape", "Backspace", "Left",
                             "Right", "Up", "Down", "LeftShift"})
        names.emplace_back(name, names.size());
    return names;
}

std::span<const Touch> Input::Touches() { return touches; }

bool Input::IsHeld(Key key) { return StateOf(key).held; }
bool Input::WasPressed(Key key) { return StateOf(key).changed && StateOf(key).held; }
const std::string& Input::TypedText() { return typed.shown; }
float Input::Wheel() { return wheel.shown; }
Vec2 Input::MousePosition() { return mouse; }

void Input::Press(int id, Vec2 position) { fingers.at(id).Feed(TouchPhase::Began, position); }
void Input::Move(int id, Vec2 position) { fingers.at(id).Feed(TouchPhase::Moved, position); }
void Input::Release(int id) { fingers.at(id).Feed(TouchPhase::Ended); }

void Input::SetKey(Key key, bool down) {
    if (std::exchange(StateOf(key).fedDown, down) != down) ++StateOf(key).waitingChanges;
}

void Input::Type(std::string_view text) { typed.fed += text; }
void Input::Scroll(float notches) { wheel.fed += notches; }
void Input::SetMousePosition(Vec2 position) { mouse = position; }

void Input::CancelAll() {
    for (size_t key = 0; key < keys.size(); ++key) SetKey(static_cast<Key>(key), false);
    for (Finger& finger : fingers) finger.Feed(TouchPhase::Canceled);
}

int Input::FreeId() {
    const auto free = std::ranges::find_if(fingers, &Finger::IsFree);
    return free == fingers.end() ? -1 : static_cast<int>(free - fingers.begin());
}

void Input::BeginFrame() {
    for (KeyState& key : keys) {
        key.changed = key.waitingChanges > 0;
        if (!key.changed) continue;
        --key.waitingChanges;
        key.held = !key.held;
    }
    typed.Flip();
    wheel.Flip();
    DeskFingers::Step();

    touches.clear();
    for (int id = 0; id < kMaxFingers; ++id)
        if (const auto touch = fingers[id].Next(id)) touches.push_back(*touch);
}

}  // namespace vf
