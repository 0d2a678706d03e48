/*
 * Maps command names from scripts to the functions that carry them out on the stage, the audio,
 * the player and the story UIs. The engine's own commands fill the table when it is first used,
 * and the game can add to it through the same table. Handlers read their bare argument from
 * `value` and the named ones from `parameters`.
 */
#include "platform/novel/script/commands.h"

#include <map>
#include <stdexcept>

#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/novel/stage/novel_audio.h"
#include "platform/novel/stage/novel_stage.h"
#include "platform/reflect/schema.h"

namespace vf {
namespace {

void ChangeScene(const CommandCall& call) {
    Novel::Player().HidePrinters();
    Novel::Stage().HideAllCharacters();
    Novel::Stage().SetBackground(call.value);
}

// The bare argument is a character with an optional expression: "guard.happy" directs "guard" with
// the expression "happy", while "guard" alone leaves the expression unset.
void DirectCharacter(const CommandCall& call) {
    const auto names = Split(call.value, '.');
    NovelStage::Direction direction{.at = call.Number("at"), .blur = call.Number("blur")};
    if (names.size() > 1) direction.expression = names[1];
    // Text gives "" for a missing parameter, so presence is checked first; otherwise "" would be
    // converted as if the script had written it.
    if (call.parameters.contains("look")) direction.look = FromValue<LookDirection>(call.Text("look"));
    if (call.parameters.contains("tint")) direction.tint = FromValue<Color>(call.Text("tint"));
    Novel::Stage().Direct(std::string(names[0]), direction);
}

void HideCharacters(const CommandCall& call) {
    // A bare "@hide" clears the whole stage.
    call.value.empty() ? Novel::Stage().HideAllCharacters() : Novel::Stage().HideCharacter(call.value);
}

void ChangeAvatar(const CommandCall& call) { Novel::Stage().SetAvatar(call.value, Sprite::Load(call.Text("sprite"))); }

void PlaySound(const CommandCall& call) {
    // Scripts name a sound relative to this folder: "door" becomes "sounds/story/door".
    Novel::Audio().PlayEffect(FromValue<AudioClip>("sounds/story/" + call.value));
}

std::map<std::string, Commands::Handler, std::less<>>& Handlers() {
    // Being local, the table is ready whenever Add is first called, even during the start-up of
    // another source file.
    static std::map<std::string, Commands::Handler, std::less<>> handlers = {
        {"scene", ChangeScene},
        {"char", DirectCharacter},
        {"hide", HideCharacters},
        {"avatar", ChangeAvatar},
        {"hidePrinter", [](const CommandCall&) { Novel::Player().HidePrinters(); }},
        {"music", [](const CommandCall& call) { Novel::Audio().PlayMusic(call.value); }},
        {"stopMusic", [](const CommandCall&) { Novel::Audio().StopMusic(); }},
        {"sound", PlaySound},
        {"showUI", [](const CommandCall& call) { Novel::ShowUI(call.value); }},
        {"hideUI", [](const CommandCall& call) { Novel::HideUI(call.value); }},
    };
    return handlers;
}

}  // namespace

// A name that is already there gets the new handler, so the game can replace an engine command.
void Commands::Add(std::string name, Handler handler) { Handlers()[std::move(name)] = handler; }

Commands::Handler Commands::Find(std::string_view name) {
    const auto entry = Handlers().find(name);
    return entry == Handlers().end() ? nullptr : entry->second;
}

}  // namespace vf
