/*
 * Fills the global table of a Lua state with what pattern scripts can use: game functions, handles
 * to the engine's objects and bullet types, the easing numbers and a few additions to `math`. Game
 * functions are wrapped by templates that read the arguments from the Lua stack by their declared
 * types and push the result, so a new one needs little more than a line in the table.
 * RegisterGlobals keeps the global table on top of the stack between its steps, because SetField
 * stores into whatever table lies there.
 */
#include <cmath>

#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "patterns/lua/lua_sandbox.h"
#include "patterns/lua/safe_libraries.h"
#include "patterns/lua/script_api.h"
#include "patterns/lua/script_values.h"
#include "patterns/objects/bullet_go.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/base/log.h"
#include "platform/tween/ease.h"

namespace vf {
namespace {

/// About what the play screen keeps for a queued modifier or quiz event.
constexpr size_t kQueuedEntryBytes = 64;

// `math.mod` takes the sign of the divisor, so mod(-1, 360) is 359. `math.round` adds a half and
// rounds down: round(1.25, 1) is floor(12.5 + 0.5) / 10 = 1.3, while round(-2.5) is -2.
constexpr std::string_view kMathAdditions = R"lua(
function math.mod(a, b) return a % b end
function math.clamp(val, min, max) return val < min and min or val > max and max or val end
function math.round(num, numDecimalPlaces)
    local mult = 10 ^ (numDecimalPlaces or 0)
    return math.floor(num * mult + 0.5) / mult
end
)lua";

template <auto function>
int Plain(lua_State* lua) {
    // The lambda is called only to deduce `Args` from the function's own type; those are the types
    // that the script's arguments are read as.
    return [&]<class Result, class... Args>(Result (*)(Args...)) {
        return CallWithArguments<Args...>(lua, function);
    }(function);
}

template <auto operation>
int OnPlayScreen(lua_State* lua) {
    // Charged on each call, before the arguments are read, so a script that queues in a loop pays
    // for every entry.
    LuaSandbox::Charge(lua, kQueuedEntryBytes);
    return [&]<class... Args>(void (GameManager::*)(Args...)) {
        // The manager is looked up at the time of the call, not at registration. The operations
        // return void, so the script gets no result.
        return CallWithArguments<Args...>(lua, [](auto&... given) { (*GameState::gameManager.*operation)(given...); });
    }(operation);
}

int Test(lua_State* lua) {
    LuaSandbox::Of(lua).log.Write("Lua works???");
    return 0;
}

int Trace(lua_State* lua) {
    // Leaves exactly one value: a call without arguments prints "nil", and further arguments are
    // ignored.
    lua_settop(lua, 1);
    LuaSandbox::Of(lua).log.Write(luaL_tolstring(lua, 1, nullptr));
    return 0;
}

/// A hundred turns keep the difference positive.
bool InWedge(float shotAngle, float wedgeCenter, float width) {
    // For a shot at 350, a centre at 10 and a width of 60, the remainder is 160, which is 20 away
    // from 180 and within the 30 allowed. The edges count as inside.
    return std::abs(std::fmod(shotAngle - wedgeCenter + 36180, 360.f) - 180) <= width * 0.5f;
}

int GetBulletObject(lua_State* lua) {
    const auto& pools = *static_cast<PatternPools*>(lua_touserdata(lua, lua_upvalueindex(1)));
    return CallWithArguments<Ref<Object>, int>(lua, [&](Ref<Object> model, int index) {
        const PatternPools::BulletPool* pool = pools.bulletDictionary.Find(model);
        CheckArgument(lua, pool, 1, "not a template of object bullets");
        // The index counts from 0, unlike a Lua table: a pool of three takes 0 to 2.
        CheckArgument(lua, index >= 0 && index < std::ssize(pool->members), 2, "outside the pool");
        return Ref<Object>(pool->members[index]->Owner());
    });
}

constexpr luaL_Reg kFunctions[] = {
    {"Test", Test},
    {"Trace", AsLuaFunction<Trace>},
    {"GetSongBeat", AsLuaFunction<Plain<GameState::GetSongBeat>>},
    {"GetSongTime", AsLuaFunction<Plain<GameState::GetSongTime>>},
    {"InWedge", AsLuaFunction<Plain<InWedge>>},
    {"GetBulletObject", AsLuaFunction<GetBulletObject>},
    {"SetAnswers", AsLuaFunction<OnPlayScreen<&GameManager::SetAnswers>>},
    {"ShowQuestionText", AsLuaFunction<OnPlayScreen<&GameManager::ShowQuestionTextEvent>>},
    {"HideQuestionText", AsLuaFunction<OnPlayScreen<&GameManager::HideQuestionTextEvent>>},
    {"CheckAnswers", AsLuaFunction<OnPlayScreen<&GameManager::CheckAnswerEvent>>},
    {"SetTodaysFruit", AsLuaFunction<OnPlayScreen<&GameManager::SetTodaysFruit>>},
    {"SetObfuscatedFruitString", AsLuaFunction<OnPlayScreen<&GameManager::SetObfuscatedFruitString>>},
    {"SetMod", AsLuaFunction<OnPlayScreen<&GameManager::SetMod>>},
    {"EaseMod", AsLuaFunction<OnPlayScreen<&GameManager::EaseMod>>},
    {},
};

/// In the table on top of the stack.
void SetField(lua_State* lua, const std::string& name, const auto& value) {
    Push(lua, value);
    lua_setfield(lua, -2, name.c_str());
}

// These names share the global table with the functions set before them. A later entry replaces an
// earlier one of the same name.
void SetHandles(lua_State* lua, const VerixDanmakuBase& engine) {
    SetField(lua, "obj_boss", engine.obj_boss);
    SetField(lua, "obj_hitbox", engine.obj_hitbox);
    SetField(lua, "obj_hitbox_target", engine.obj_hitbox_target);
    SetField(lua, "obj_hitbox_target2", engine.obj_hitbox_target2);
    SetField(lua, "obj_hitbox_target3", engine.obj_hitbox_target3);
    SetField(lua, "obj_center_target", engine.obj_center_target);
    SetField(lua, "obj_dock_target", engine.obj_dock_target);
    // This is the address of the map's own entry, so the entries must stay in place for as long as
    // scripts hold handles to them.
    for (const auto& [name, type] : engine.bulletTypes) SetField(lua, name, &type);
    for (const auto& entry : engine.bulletDictionary) SetField(lua, entry.first->name, entry.first);
    for (const auto& entry : engine.spawnGODictionary) SetField(lua, entry.first->name, entry.first);
}

}  // namespace

void RegisterGlobals(lua_State* lua, VerixDanmakuBase& engine) {
    lua_pushglobaltable(lua);
    // GetBulletObject casts the pointer back from void* to PatternPools, so it has to be converted
    // to that base first; the base may lie at another address than the whole engine.
    lua_pushlightuserdata(lua, static_cast<PatternPools*>(&engine));
    luaL_setfuncs(lua, kFunctions, 1);
    SetHandles(lua, engine);
    SetField(lua, "PI", kPi);

    lua_newtable(lua);
    for (const Enumerator& ease : Describe(Ease{})) SetField(lua, ease.name, static_cast<float>(ease.number));
    lua_setfield(lua, -2, "Ease");

    // The additions are stored in the existing `math` table, so that library must be open by now.
    PushChunk(lua, kMathAdditions, "math");
    lua_call(lua, 0, 0);
}

}  // namespace vf
