#include "platform/input/press_moments.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace vf {
namespace {

/// Seconds. A moment older than this has lost its event (a touch outside the canvas, a key that SDL does not know),
/// and a press found that late is taken at SDL's moment instead.
constexpr double kOldest = 1;

/// The browser's codes of the game's keys, by their place on the keyboard.
constexpr std::array<std::pair<Key, const char*>, static_cast<size_t>(Key::Count)> kKeyCodes = {{
    {Key::A, "KeyA"},
    {Key::S, "KeyS"},
    {Key::D, "KeyD"},
    {Key::F, "KeyF"},
    {Key::Z, "KeyZ"},
    {Key::X, "KeyX"},
    {Key::C, "KeyC"},
    {Key::V, "KeyV"},
    {Key::Space, "Space"},
    {Key::Return, "Enter"},
    {Key::Escape, "Escape"},
    {Key::Backspace, "Backspace"},
    {Key::Left, "ArrowLeft"},
    {Key::Right, "ArrowRight"},
    {Key::Up, "ArrowUp"},
    {Key::Down, "ArrowDown"},
    {Key::LeftShift, "ShiftLeft"},
}};

// The page keeps the moment of every press, on the clock of `performance.now()`, in milliseconds, until SDL's event of
// it is taken: fingers by their identifier and buttons by their number, on the canvas where SDL listens for them, and
// keys by their code. So too each movement of a finger, but for one to where it already was, of which SDL makes no
// event. A page opened with ?test also lists each press as it is taken, with both moments, for a benchmark to
// compare.
// clang-format off
EM_JS(void, KeepPressMoments, (), {
    const waiting = Module.pressMoments = new Map();
    const keep = (name, moment) => {
        const moments = waiting.get(name);
        moments ? moments.push(moment) : waiting.set(name, [moment]);
    };
    const options = {capture: true, passive: true};
    const canvas = Module.canvas || window;
    // Where each finger is, in whole pixels from the canvas's corner, as SDL is told.
    const places = new Map();
    const placeOf = touch => {
        const corner = canvas.getBoundingClientRect ? canvas.getBoundingClientRect() : {left: 0, top: 0};
        return Math.trunc(touch.clientX - (corner.left | 0)) + ' ' + Math.trunc(touch.clientY - (corner.top | 0));
    };
    canvas.addEventListener('touchstart', event => {
        for (const touch of event.changedTouches) {
            keep('finger ' + touch.identifier, event.timeStamp);
            waiting.delete('move ' + touch.identifier);
            places.set(touch.identifier, placeOf(touch));
        }
    }, options);
    canvas.addEventListener('touchmove', event => {
        for (const touch of event.changedTouches) {
            const place = placeOf(touch);
            if (places.get(touch.identifier) === place) continue;
            places.set(touch.identifier, place);
            keep('move ' + touch.identifier, event.timeStamp);
        }
    }, options);
    for (const ending of ['touchend', 'touchcancel'])
        canvas.addEventListener(ending, event => {
            for (const touch of event.changedTouches) places.delete(touch.identifier);
        }, options);
    canvas.addEventListener('mousedown', event => keep('button ' + event.button, event.timeStamp), options);
    addEventListener('keydown', event => {
        if (!event.repeat) keep('key ' + (event.code === 'NumpadEnter' ? 'Enter' : event.code), event.timeStamp);
    }, options);
    if (new URLSearchParams(location.search).has('test')) Module.pressesTaken = [];
});

// How long ago the press came, in seconds, or -1 when the page has no moment of it. `takenAgo` is how long ago SDL's
// event of it came, and `frameAgo` the last frame's moment, which a press is not judged before (or -1).
EM_JS(double, TakePressAge, (const char* press, double takenAgo, double frameAgo, double oldest), {
    const now = performance.now();
    const name = UTF8ToString(press);
    const moments = Module.pressMoments.get(name) || [];
    while (moments.length && now - moments[0] > oldest * 1000) moments.shift();
    const moment = moments.shift();
    if (!moments.length) Module.pressMoments.delete(name);
    if (Module.pressesTaken)
        Module.pressesTaken.push({press: name, stamped: moment === undefined ? null : moment,
                                  taken: now - takenAgo * 1000, frame: frameAgo < 0 ? null : now - frameAgo * 1000});
    return moment === undefined ? -1 : (now - moment) / 1000;
});
// clang-format on

[[maybe_unused]] const bool keeping = (KeepPressMoments(), true);

/// The press's own moment, never later than SDL's event of it, which the browser gave the page after the press.
double Find(const std::string& press, double taken) {
    const double now = Input::Now();
    const Moment frame = Input::FrameMoment();
    const double age = TakePressAge(press.c_str(), now - taken, frame ? now - *frame : -1, kOldest);
    return age < 0 ? taken : std::min(taken, now - age);
}

}  // namespace

double PressMoments::OfFinger(std::int64_t finger, double taken) {
    return Find("finger " + std::to_string(finger), taken);
}

/// SDL numbers the buttons from 1, the browser from 0.
double PressMoments::OfButton(int button, double taken) { return Find("button " + std::to_string(button - 1), taken); }

double PressMoments::OfMove(std::int64_t finger, double taken) { return Find("move " + std::to_string(finger), taken); }

double PressMoments::OfKey(Key key, double taken) {
    const auto known = std::ranges::find(kKeyCodes, key, &std::pair<Key, const char*>::first);
    return known == kKeyCodes.end() ? taken : Find(std::string("key ") + known->second, taken);
}

}  // namespace vf
