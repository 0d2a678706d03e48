#pragma once

#include <string>

#include "app/components.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/reflect/yaml.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "platform/tween/timeline.h"

namespace vf {

/// An empty running scene with every component registered, which is torn down again with this.
class TestScene {
public:
    static constexpr double kFrame = 1.0 / 60;

    TestScene() { RegisterComponents(); }
    TestScene(const TestScene&) = delete;
    ~TestScene() {
        Engine::Shutdown();
        Input::CancelAll();
        Time::scale = Tweens::timeScale = 1;
        Frames(2);
    }

    /// Adds an object written as in a scene file.
    static Object& Add(const std::string& yaml) {
        const Blueprint blueprint = Blueprint::From(ParseYaml(yaml, "test.yaml"));
        ObjectBuilder builder;
        Object& object = builder.Create(blueprint, {});
        builder.SetFields();
        builder.Wake();
        return object;
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Step(kFrame);
    }
};

}  // namespace vf
