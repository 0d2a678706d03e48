#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/codec.h"

namespace vf {

/// One layer of a model as one expression has it. docs/models.md explains the fields.
struct ModelLayer {
    static void Describe(Schema<ModelLayer>& s);

    std::string sprite, blink, talk;
    std::string parent;
    Vec2 pivot{0}, at{0};
    float angle = 0, rock = 0, sway = 0, breath = 0;
    float look = 0, lookAngle = 0, turn = 0;
    /// How far behind the layers of a smaller depth it lies; an expression may bring a layer forward.
    float depth = 0;

    /// Where `parent` is among the model's layers, or -1.
    int parentIndex = -1;
};

/// A model's file, merged with its rig.
struct ModelDefinition {
    /// Reads `models/<name>.yaml`. Throws when there is none, and `LoadError` for a fault in it.
    static ModelDefinition Load(std::string_view name);
    static ModelDefinition From(const Value& file);

    /// Canvas pixels.
    Vec2 size{0};
    float tempo = 1;
    /// Never empty. Each holds all the layers, in the same order from back to front, with full sprite names.
    OrderedMap<std::string, std::vector<ModelLayer>> expressions;
};

}  // namespace vf
