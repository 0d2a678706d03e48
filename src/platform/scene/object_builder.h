#pragma once

#include <vector>

#include "platform/scene/blueprint.h"
#include "platform/scene/registry.h"

namespace vf {

/// Turns blueprints into objects in three passes, so that any field can refer to any object and every field is set
/// before the first wake. Objects that were never woken are destroyed with the builder.
class ObjectBuilder {
public:
    ObjectBuilder() = default;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    /// Makes the objects and their components, asleep.
    Object& Create(const Blueprint& blueprint, Ref<Object> parent);
    void SetFields();
    void Wake();

private:
    struct Unfilled {
        Component* component;
        const Registry::Entry* entry;
        const Value* fields;
    };

    void Fill(Object& object, const Blueprint& blueprint);

    std::vector<Ref<Object>> tops;
    std::vector<Unfilled> unfilled;
};

}  // namespace vf
