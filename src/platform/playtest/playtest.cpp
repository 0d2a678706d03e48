/*
 * Lets a Lua script play the game by feeding it input, stepping its frames and reading its
 * objects, all on the calling thread. `RunPlaytest` opens the Lua state and `Register` publishes
 * the table of calls as global functions. Each of those goes through `RunCall`, which turns Lua
 * arguments into `Value`s, runs the entry and pushes its result. A C++ exception becomes a Lua
 * error at that border, and a script that fails becomes a C++ exception again when `RunPlaytest`
 * ends.
 */
#include "platform/playtest/playtest.h"

#include <stdexcept>

#include <fmt/core.h>
#include <lua.hpp>

#include "platform/base/numbers.h"
#include "platform/base/owned.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_source.h"
#include "platform/playtest/lua_value.h"
#include "platform/render/draw_queue.h"
#include "platform/render/frame_painter.h"
#include "platform/render/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/member.h"
#include "platform/scene/scenes.h"
#include "platform/text/label.h"
#include "platform/ui/pointers.h"

namespace vf {
namespace {

using Arguments = std::span<const Value>;

constexpr int kFramesPerSecond = 60;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Step(1.0 / kFramesPerSecond);
}

// Rounds to the nearest frame but gives at least one: 0.5 s is 30 frames, and 0 s is still 1.
int FramesIn(double seconds) { return std::max(1, RoundToInt(seconds * kFramesPerSecond)); }

int FingerId(const Value& id) {
    if (id.AsInt() < 0 || id.AsInt() >= Input::kMaxFingers) id.Fail("a finger's id is from 0 to 15");
    return id.AsInt();
}

void Tap(const Value& path) {
    // The point is checked before anything is pressed, so a tap that fails leaves no finger down.
    const Vec2 pixel = TapPoint(path);
    const int finger = FingerId(Input::FreeId());
    InputSource::SetAtDesk(false);
    Input::Press(finger, pixel);
    Input::Release(finger);
    RunFrames(2);
}

/// A key pressed and let go, or with `down` only pressed or let go, as a typist's keys overlap.
void Strike(Arguments a) {
    const Key key = FromValue<Key>(a[0]);
    // With a second argument the key keeps its new state after the call, so a script can hold one
    // key while it strikes another.
    if (a.size() >= 2) return Input::SetKey(key, a[1].AsBool()), RunFrames(1);
    Input::SetKey(key, true);
    Input::SetKey(key, false);
    RunFrames(2);
}

void Enter(const Value& text) {
    Input::Type(text.AsText());
    RunFrames(1);
}

Value TextOf(const Value& path) {
    const Ref<Label> label = RequireObject(path, nullptr).GetInChildren<Label>();
    if (!label) path.Fail(fmt::format("'{}' has no label", path.AsText()));
    return label->Text();
}

// Skips the first argument, which is a finger's id for `press` and `move` and the notches for
// `scroll`.
Vec2 PointOf(Arguments a) { return {a[1].AsFloat(), a[2].AsFloat()}; }

/// A script's fingers are a touch screen's.
void Touch() { InputSource::SetAtDesk(false); }

/// Turns the mouse wheel by notches, up being positive, with the mouse where it is or at a point.
void Scroll(Arguments a) {
    if (a.size() >= 3) Input::SetMousePosition(PointOf(a));
    Input::Scroll(a[0].AsFloat());
    RunFrames(2);
}

struct Call {
    const char* name;
    // The fewest arguments the call takes. Further ones are passed on too, which is how `key`,
    // `scroll` and `call` get their optional ones.
    int arguments;
    Value (*run)(Arguments);
};

// `press`, `move` and `release` step no frames, so several fingers can change before the next one;
// the script has to `wait` for the game to see them. An entry with nothing to tell returns an
// empty `Value`, which Lua gets as nil.
constexpr Call kCalls[] = {
    {"wait", 1, [](Arguments a) { return RunFrames(FramesIn(a[0].AsNumber())), Value(); }},
    {"scene", 0, [](Arguments) { return Value(Scenes::Current()); }},
    {"press", 3, [](Arguments a) { return Touch(), Input::Press(FingerId(a[0]), PointOf(a)), Value(); }},
    {"move", 3, [](Arguments a) { return Input::Move(FingerId(a[0]), PointOf(a)), Value(); }},
    {"release", 1, [](Arguments a) { return Input::Release(FingerId(a[0])), Value(); }},
    {"tap", 1, [](Arguments a) { return Tap(a[0]), Value(); }},
    {"key", 1, [](Arguments a) { return Strike(a), Value(); }},
    {"scroll", 1, [](Arguments a) { return Scroll(a), Value(); }},
    {"enter", 1, [](Arguments a) { return Enter(a[0]), Value(); }},
    {"get", 1, [](Arguments a) { return Member(a[0], nullptr).Get(); }},
    {"set", 2, [](Arguments a) { return Member(a[0], nullptr).Set(a[1]), Value(); }},
    {"call", 1, [](Arguments a) { return Member(a[0], nullptr).Call(a.subspan(1)); }},
    {"text", 1, [](Arguments a) { return TextOf(a[0]); }},
    {"screenshot", 1, [](Arguments a) { return TakeScreenshot().SavePng(a[0].AsText()), Value(); }},
};

/// Makes a Lua error of a C++ one. Lua's own errors are not `std::exception`s, and pass through.
template <int (*function)(lua_State*)>
int Reporting(lua_State* lua) {
    try {
        return function(lua);
    } catch (const std::exception& error) {
        // The message goes in through "%s" so that a percent sign in it is not taken for a format.
        return luaL_error(lua, "%s", error.what());
    }
}

int RunCall(lua_State* lua) {
    // The upvalue is the entry's index in `kCalls`, bound by `Register`.
    const Call& call = kCalls[lua_tointeger(lua, lua_upvalueindex(1))];
    luaL_argcheck(lua, lua_gettop(lua) >= call.arguments, call.arguments, "value expected");
    std::vector<Value> arguments;
    // Reading an argument leaves the stack's height alone, so `lua_gettop` stays the number of
    // arguments throughout the loop.
    for (int i = 1; i <= lua_gettop(lua); ++i) arguments.push_back(ValueFromLua(lua, i));
    PushValue(lua, call.run(arguments));
    return 1;
}

int WaitUntil(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TFUNCTION);
    const double seconds = luaL_optnumber(lua, 2, 10);
    // The condition is asked before the first frame and again after each one. With 0.5 s that
    // makes 31 askings around 30 frames before the time is up. The pop drops each false answer, so
    // the stack does not grow.
    for (int frame = 0;; ++frame, lua_pop(lua, 1)) {
        lua_pushvalue(lua, 1);
        lua_call(lua, 0, 1);
        // The true answer is still on top, and the script gets it as the result.
        if (lua_toboolean(lua, -1)) return 1;
        if (frame == FramesIn(seconds))
            return luaL_error(lua, "timed out after %f s in %s", seconds, Scenes::Current().c_str());
        RunFrames(1);
    }
}

int AddTraceback(lua_State* lua) {
    // Runs where the error was raised, before the stack unwinds, so the trace still shows the
    // failing calls. `luaL_tolstring` also makes text of an error that is a table or another
    // object, and level 1 leaves this handler out of the trace.
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

void Register(lua_State* lua, const std::filesystem::path& folder) {
    luaL_openlibs(lua);
    for (const Call& call : kCalls) {
        lua_pushinteger(lua, &call - kCalls);
        lua_pushcclosure(lua, Reporting<RunCall>, 1);
        lua_setglobal(lua, call.name);
    }
    // Registered apart from the table because it needs the Lua function itself, which
    // `ValueFromLua` would turn into an empty value.
    lua_register(lua, "wait_until", Reporting<WaitUntil>);

    // `require` looks beside the script and one folder up, and then where it usually does.
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    // At this point `package` is at 1 and its old path at 2. The new string lands at 3, so
    // `package` is at -3 below.
    lua_pushfstring(lua, "%s/?.lua;%s/../?.lua;%s", folder.c_str(), folder.c_str(), lua_tostring(lua, -1));
    lua_setfield(lua, -3, "path");
    // Emptying the stack lets `RunPlaytest` push its error handler at index 1, the index it gives
    // to `lua_pcall`.
    lua_settop(lua, 0);
}

}  // namespace

Vec2 TapPoint(const Value& path) {
    Object& object = RequireObject(path, nullptr);
    if (!object.IsActiveInHierarchy()) path.Fail(fmt::format("'{}' is hidden", object.Path()));
    const Ref<Control> own = object.Get<Control>();
    const Vec2 pixel = ToScreen(object) * (own ? own->Area().Center() : Vec2(0));
    if (!Rect{{0, 0}, Screen::kSize}.Contains(pixel)) path.Fail(fmt::format("'{}' is off the screen", object.Path()));

    const Ref<Control> hit = Pointers::ControlAt(pixel);
    // The touch may land on the control the object belongs to or on one inside it. An object with
    // no control around it passes where no control is hit, as both sides are then null. The second
    // test asks for a hit first, or a missing child control would equal a missing hit.
    if (hit != object.GetInParents<Control>() && !(hit && hit == object.GetInChildren<Control>()))
        path.Fail(fmt::format("'{}' is {}", object.Path(), hit ? "covered by " + hit->Owner().Path() : "hidden"));
    return pixel;
}

void RunPlaytest(const std::filesystem::path& script) {
    const Owned<lua_State, lua_close> state(luaL_newstate());
    lua_State* lua = state.get();
    // The folder is made absolute so that `require` does not depend on the working directory.
    Register(lua, std::filesystem::absolute(script).parent_path());
    lua_pushcfunction(lua, AddTraceback);
    // Loading comes before the first frame, so a syntax error ends the run before the engine
    // steps. The exception copies the message, which belongs to the Lua state that closes on the
    // way out.
    if (luaL_loadfile(lua, script.c_str()) != LUA_OK) throw std::runtime_error(lua_tostring(lua, -1));
    RunFrames(1);
    if (lua_pcall(lua, 0, 0, 1) != LUA_OK) throw std::runtime_error(lua_tostring(lua, -1));
}

}  // namespace vf
