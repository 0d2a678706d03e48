#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/value.h"

namespace vf {

/// An object as a scene or template describes it, with the templates it uses filled in. See docs/scenes.md.
struct Blueprint {
    /// The object's own fields, and under each component's name that component's fields.
    Value fields = Value::Map();
    std::vector<Blueprint> children;

    /// These throw `LoadError`, read each file once, and are safe on any thread.
    static const Blueprint& OfTemplate(std::string_view name, const Value& mention = {});
    /// Its children are the scene's top objects.
    static const Blueprint& OfScene(std::string_view name);

    static Blueprint From(const Value& node);
};

}  // namespace vf
