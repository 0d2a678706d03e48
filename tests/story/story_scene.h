#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/novel/novel.h"
#include "platform/novel/script/script_player.h"
#include "platform/scene/member.h"
#include "platform/scene/scenes.h"
#include "progress/save/save_manager.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {

/// A fixture for tests in the story scene. Arrange the save, then `Enter`.
class StoryScene : public FreshGame {
protected:
    StoryScene() { Wardrobe::EnsureLoaded(); }

    /// Saves, and runs the scene until its gates have opened.
    static void Enter() {
        Wardrobe::saveWardrobeData();
        Scenes::Load("ExampleStorySelect");
        Wait(2);
    }

    /// Plays a script to its first wait.
    static void Play(std::string_view source, bool japanese = false) {
        Novel::Player().Play(std::make_shared<Script>(Script::Parse(source, "test.story")), "", japanese);
        TestScene::Frames();
    }

    static void Wait(double seconds) { TestScene::Frames(RoundToInt(seconds / TestScene::kFrame)); }

    /// These name fields and operations as a journey does.
    static Value Get(const std::string& name) { return Member(name, nullptr).Get(); }
    static void Set(const std::string& name, const Value& value) { Member(name, nullptr).Set(value); }
    static void Call(const std::string& name, const std::vector<Value>& arguments = {}) {
        Member(name, nullptr).Call(arguments);
    }
    static bool IsShown(const std::string& path) { return World::Find(path)->IsActiveInHierarchy(); }
    static std::string Variable(std::string_view name) { return Novel::Variables().Text(name); }

    bool WasLogged(std::string_view words) const {
        return std::ranges::any_of(log.lines, [&](const std::string& line) { return Contains(line, words); });
    }

    Save& save = SaveManager::save;
    TestScene scene;
};

}  // namespace vf
