#include "core/field/mod_controller.h"

#include <algorithm>

#include "core/chart/sync_manager.h"
#include "core/play/game_manager.h"
#include "core/state/game_state.h"
#include "platform/base/strings.h"
#include "platform/scene/describe.h"

namespace vf {

void ModEntry::Describe(Schema<ModEntry>& s) {
    s.Field("fTime", &ModEntry::fTime);
    s.Field("fLen", &ModEntry::fLen);
    s.Field("sName", &ModEntry::sName);
    s.Field("fValue", &ModEntry::fValue);
    s.Field("ease", &ModEntry::ease);
}

void ModController::Describe(Schema<ModController>& s) {
    s.Field("gm", &ModController::gm);
    s.Field("forcedScroll", &ModController::forcedScroll);
    s.Field("speedModMult", &ModController::speedModMult);
    s.Field("modList", &ModController::modList);
    s.Field("curMod", &ModController::curMod);
    s.Operation("RunMod", &ModController::RunMod);
    s.Operation("beats", &ModController::beats);
    s.Operation("mod", &ModController::mod);
    s.Operation("set", &ModController::set);
    s.Operation("SortTables", &ModController::SortTables);
    s.Operation("SetScroll", &ModController::SetScroll);
    s.Operation("ForceScroll", &ModController::ForceScroll);
    s.Operation("ResetScroll", &ModController::ResetScroll);
}

void ModController::mod(float beat, float length, std::string name, float value, int ease) {
    modList.push_back({beat, length, std::move(name), value, ease});
}

void ModController::set(float beat, std::string name, float value) {
    modList.push_back({.fTime = beat, .sName = std::move(name), .fValue = value});
}

void ModController::SortTables() { std::ranges::stable_sort(modList, {}, &ModEntry::fTime); }

void ModController::OnUpdate() {
    if (!GameState::CurrentChart) return;
    if (!forcedScroll && speedModMult != lastSpeedModMult) SetScroll(lastSpeedModMult = speedModMult);
    while (curMod < std::ssize(modList) && GameState::CurrentBeat >= modList[curMod].fTime) {
        const ModEntry& entry = modList[curMod++];
        RunMod(entry, GameState::CurrentBeat >= entry.fTime + entry.fLen);
    }
}

void ModController::RunMod(const ModEntry& entry, bool skip) {
    float* value = ValueNamed(ToLower(entry.sName));
    if (!value) return;
    const float seconds =
        skip ? 0 : beats(entry.fLen, SyncManager::GetBPMAtBeat(*GameState::CurrentChart, entry.fTime));
    tweens[value].Kill();
    tweens[value] = Tween(this).Value(*value, entry.fValue, seconds).Ease(Ease{entry.ease});
}

float* ModController::ValueNamed(const std::string& name) {
    for (const NamedFieldMod& known : kFieldMods)
        if (known.name == name) return &(gm->mods.*known.value);
    return name == "scrollspeedmult" ? &speedModMult : nullptr;
}

void ModController::SetScroll(float multiplier) { gm->setScroll(multiplier, false); }

void ModController::ForceScroll(float speed) {
    forcedScroll = true;
    gm->setScroll(speed, true);
}

void ModController::ResetScroll() {
    forcedScroll = false;
    SetScroll(speedModMult);
}

float ModController::beats(float count, float bpm) {
    return 60 / (bpm == -1 ? GameState::CurrentBPM : bpm) * count / GameState::MusicRate;
}

}  // namespace vf
