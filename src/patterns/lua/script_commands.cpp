/*
 * Publishes the global `self`, whose methods turn a script's arguments into engine commands.
 * `RegisterCommands` makes one closure for each row of the method table, holding the engine's
 * address and the row's index. A call enters `RunMethod`, which finds both again, drops the
 * receiver and runs the row's adapter; that reads typed arguments from the stack and calls the
 * command. The adapters count or read arguments from index 1, so they rely on the receiver being
 * gone.
 */
#include "patterns/lua/lua_sandbox.h"
#include "patterns/lua/script_api.h"
#include "patterns/lua/script_values.h"
#include "platform/base/log.h"

namespace vf {
namespace {

using Commands = PatternCommands;
using Actor = Commands::Actor;
using Text = const std::string&;

// Both the registry key of the metatable and the name that `RunMethod` tests the receiver against,
// so the two must stay the same.
constexpr const char* kSelfType = "LunaDanmaku";

// A method reads the script's arguments and runs a command. These make one of a command, or of a function around it.

template <auto command>
int Forward(lua_State* lua, Commands& commands) {
    // The lambda is called at once with the member pointer, only so that the compiler deduces the
    // parameter types from it. A changed command signature thus changes what scripts must pass,
    // with no edit here. Commands that are overloaded or return a value do not fit.
    return [&]<class... Args>(void (Commands::*)(Args...)) {
        return CallWithArguments<Args...>(lua, [&](auto&... given) { (commands.*command)(given...); });
    }(command);
}

/// Scripts give these commands a point in place of a source.
template <auto command>
int WithoutSource(lua_State* lua, Commands& commands) {
    // Matches only commands that begin with a beat and an actor. The actor is left out of the
    // types read from Lua and filled with an empty one, so the script's second argument lands in
    // the command's third parameter.
    return [&]<class... Args>(void (Commands::*)(float, Actor, Args...)) {
        return CallWithArguments<float, Args...>(
            lua, [&](float beat, auto&... given) { (commands.*command)(beat, {}, given...); });
    }(command);
}

// Deduces the argument types from a plain function, as `Forward` does from a member.
template <class... Args>
int Adapt(lua_State* lua, Commands& commands, void (*function)(Commands&, Args...)) {
    return CallWithArguments<Args...>(lua, [&](auto&... given) { function(commands, given...); });
}

// Fixes the function at compile time, which leaves a signature that fits `Method::run`.
template <auto function>
int Through(lua_State* lua, Commands& commands) {
    return Adapt(lua, commands, function);
}

// A laser is shieldable unless it is said to be void; the argument for it is accepted and ignored.

void Laser(Commands& c, float beat, Actor source, float angle, float width, bool, Text name, bool isVoid) {
    // Scripts give the name before the void flag, while the command wants shieldable before the
    // name. With `isVoid` true the command gets false. The unnamed bool has to stay in the
    // signature, or the name would be read from its place.
    c.scr_laser(beat, source, angle, width, !isVoid, name);
}

void LaserFromXY(Commands& c, float beat, float x, float y, float angle, float width, bool, Text name, bool isVoid) {
    c.scr_laser(beat, x, y, angle, width, !isVoid, name);
}

void ShortLaser(Commands& c, float beat, Actor source, float angle, float width, float length, bool, Text name) {
    // This form has no void flag, so the command always gets true where the long lasers pass
    // `!isVoid`.
    c.scr_shortlaser(beat, source, angle, width, length, true, name);
}

void ShortLaserFromXY(Commands& c, float beat, float x, float y, float angle, float width, float length, bool,
                      Text name) {
    c.scr_shortlaser(beat, x, y, angle, width, length, true, name);
}

void AimedLaser(Commands& c, float beat, Actor source, Actor target, float angle, float width, bool, Text name,
                bool isVoid) {
    c.scr_aimedlaser(beat, source, target, angle, width, !isVoid, name);
}

void AimedLaserFromXY(Commands& c, float beat, float x, float y, Actor target, float angle, float width, bool,
                      Text name, bool isVoid) {
    c.scr_aimedlaser(beat, x, y, target, angle, width, !isVoid, name);
}

// The number of arguments chooses among the forms of these.

int LaserOn(lua_State* lua, Commands& c) {
    // `self:laseron(8, "a")` leaves two values once the receiver is removed and takes the short
    // form. With `(8, 2, "a")` the time stands in the middle for the script but goes last to the
    // command.
    if (lua_gettop(lua) < 3)
        return CallWithArguments<float, Text>(lua, [&](float beat, Text name) { c.scr_laseron(beat, name); });
    return CallWithArguments<float, float, Text>(
        lua, [&](float beat, float time, Text name) { c.scr_laseron(beat, name, time); });
}

int SetPosition(lua_State* lua, Commands& c) {
    // Being generic, the lambda lets the types read below choose the overload: another actor, or
    // an x and a y.
    const auto command = [&](auto... given) { c.scr_set_position(given...); };
    return lua_gettop(lua) < 4 ? CallWithArguments<float, Actor, Actor>(lua, command)
                               : CallWithArguments<float, Actor, float, float>(lua, command);
}

int DashNote(lua_State* lua, Commands& c) {
    const auto command = [&](auto... given) { c.scr_dashnote(given...); };
    // Passes on just as many numbers as the script gave, so the command itself settles the rest. A
    // call without arguments also reaches the default case, which reads four.
    switch (lua_gettop(lua)) {
        case 1: return CallWithArguments<float>(lua, command);
        case 2: return CallWithArguments<float, float>(lua, command);
        case 3: return CallWithArguments<float, float, float>(lua, command);
        default: return CallWithArguments<float, float, float, float>(lua, command);
    }
}

int SlashNote(lua_State* lua, Commands& c) {
    // A member pointer's type carries no default arguments, so `Forward` reads every parameter
    // from the stack. Pushing the offset after exactly four arguments makes it the fifth.
    if (lua_gettop(lua) == 4) Push(lua, Commands::SLASH_BEAT_OFFSET);
    return Forward<&Commands::scr_slashnote>(lua, c);
}

int CurrentLocale(lua_State* lua, Commands&) { return CallWithArguments<>(lua, Commands::scr_current_locale); }

// Every adapter has this one signature, so that a row can hold a plain function pointer.
struct Method {
    const char* name;
    int (*run)(lua_State*, Commands&);
};

// `name` is what scripts write and what warnings show; it may differ from the command's, as
// `traceb` does. Closures keep a row's index, so rows can be reordered freely, but a repeated name
// would leave only the later row reachable.
constexpr Method kMethods[] = {
    {"aimed", Forward<&Commands::scr_aimed>},
    {"aimed_gameobject", Forward<&Commands::scr_aimed_gameobject>},
    {"aimed_inactive", Forward<&Commands::scr_aimed_inactive>},
    {"aimedxy", Forward<&Commands::scr_aimedxy>},
    {"aimedxy_gameobject", Forward<&Commands::scr_aimedxy_gameobject>},
    {"shot", Forward<&Commands::scr_shot>},
    {"shot_gameobject", Forward<&Commands::scr_shot_gameobject>},
    {"shotxy", Forward<&Commands::scr_shotxy>},
    {"shotxy_gameobject", Forward<&Commands::scr_shotxy_gameobject>},
    {"shotxy_gameobject_lock", Forward<&Commands::scr_shotxy_gameobject_lock>},
    {"shotxy_inactive_lock", Forward<&Commands::scr_shotxy_inactive_lock>},
    {"direct", Forward<&Commands::scr_direct>},
    {"direct_gameobject", Forward<&Commands::scr_direct_gameobject>},
    {"bulletmod", Forward<&Commands::scr_bulletmod>},
    {"bulletmod_angle", Forward<&Commands::scr_bulletmod_angle>},
    {"bulletmod_homing", Forward<&Commands::scr_bulletmod_homing>},
    {"movexy_gameobject", Forward<&Commands::scr_movexy_gameobject>},
    {"destroy", Forward<&Commands::scr_destroy>},
    {"laseroff", Forward<&Commands::scr_laseroff>},
    {"lasermod", Forward<&Commands::scr_lasermod>},
    {"lasermod_target", Forward<&Commands::scr_lasermod_target>},
    {"fake_slashnote", Forward<&Commands::scr_fake_slashnote>},
    {"set_fade", Forward<&Commands::scr_set_fade>},
    {"set_bulletfade", Forward<&Commands::scr_set_bulletfade>},
    {"set_bulletfade_GO", Forward<&Commands::scr_set_bulletfade_GO>},
    {"set_activefade", Forward<&Commands::scr_set_activefade>},
    {"set_sprite", Forward<&Commands::scr_set_sprite>},
    {"play_animation", Forward<&Commands::scr_play_animation>},
    {"set_scroll", Forward<&Commands::scr_set_scroll>},
    {"set_transparency", Forward<&Commands::scr_set_transparency>},
    {"spellcard", Forward<&Commands::scr_spellcard>},
    {"spellcard_fade", Forward<&Commands::scr_spellcard_fade>},
    {"end_song", Forward<&Commands::scr_end_song>},
    {"screenshot", Forward<&Commands::scr_screenshot>},
    {"traceb", Forward<&Commands::scr_trace>},

    {"aimedfromxy", WithoutSource<&Commands::scr_aimedfromxy>},
    {"aimedfromxy_gameobject", WithoutSource<&Commands::scr_aimedfromxy_gameobject>},
    {"aimedfromrelativexy_gameobject", WithoutSource<&Commands::scr_aimedfromrelativexy_gameobject>},
    {"aimedfromrelativexy_inactive", WithoutSource<&Commands::scr_aimedfromrelativexy_inactive>},
    {"aimedfromrelativex_gameobject", WithoutSource<&Commands::scr_aimedfromrelativex_gameobject>},
    {"aimedfromrelativey_gameobject", WithoutSource<&Commands::scr_aimedfromrelativey_gameobject>},
    {"shotfromxy", WithoutSource<&Commands::scr_shotfromxy>},
    {"shotfromxy_gameobject", WithoutSource<&Commands::scr_shotfromxy_gameobject>},
    {"shotfromxy_note", WithoutSource<&Commands::scr_shotfromxy_note>},
    {"shotfromxy_inactive", WithoutSource<&Commands::scr_shotfromxy_inactive>},
    {"spawn", WithoutSource<&Commands::scr_spawn>},

    {"laser", Through<Laser>},
    {"laserfromxy", Through<LaserFromXY>},
    {"shortlaser", Through<ShortLaser>},
    {"shortlaserfromxy", Through<ShortLaserFromXY>},
    {"aimedlaser", Through<AimedLaser>},
    {"aimedlaserfromxy", Through<AimedLaserFromXY>},

    {"laseron", LaserOn},
    {"set_position", SetPosition},
    {"dashnote", DashNote},
    {"slashnote", SlashNote},
    {"current_locale", CurrentLocale},
};

int RunMethod(lua_State* lua) {
    auto& commands = *static_cast<Commands*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const Method& method = kMethods[lua_tointeger(lua, lua_upvalueindex(2))];
    // It may be called with a colon or with a dot.
    if (luaL_testudata(lua, 1, kSelfType)) lua_remove(lua, 1);
    // Only a wrong handle is handled here; other exceptions pass on to the wrapper that
    // `RegisterCommands` puts around this function.
    try {
        const int results = method.run(lua, commands);
        // Commands that return nothing to Lua are charged the size of one event, whatever they do.
        // A method with results costs nothing here, and neither does a skipped command, as the
        // exception jumps over this line.
        if (results == 0) LuaSandbox::Charge(lua, sizeof(DanmakuEvent));
        return results;
    } catch (const WrongHandle& error) {
        // Pushes the position of the calling script line, which the message below reads from the
        // top of the stack.
        luaL_where(lua, 1);
        LuaSandbox::Of(lua).log.Report(
            Log::Level::Warning, method.name,
            fmt::format("Warning: {} {} skipped: {}", lua_tostring(lua, -1), method.name, error.what()));
        // No Lua error is raised, so the script carries on with its next statement.
        return 0;
    }
}

}  // namespace

void RegisterCommands(lua_State* lua, PatternCommands& commands) {
    // It holds no data: its metatable alone gives it a type and methods.
    lua_newuserdata(lua, 0);
    luaL_newmetatable(lua, kSelfType);
    SealMetatable(lua, kSelfType);
    lua_newtable(lua);
    for (const Method& method : kMethods) {
        // Lua neither owns nor keeps alive what a light userdata points to, so the commands must
        // exist for as long as a script can call these methods.
        lua_pushlightuserdata(lua, &commands);
        // The loop must go by reference: the address of a copy would give no valid index.
        lua_pushinteger(lua, &method - kMethods);
        lua_pushcclosure(lua, AsLuaFunction<RunMethod>, 2);
        lua_setfield(lua, -2, method.name);
    }
    // From here each call pops what it stores: the method table goes into the metatable, that onto
    // the userdata, and the userdata into the global, leaving the stack as it was.
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "self");
}

}  // namespace vf
