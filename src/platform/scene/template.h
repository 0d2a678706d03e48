#pragma once

#include <optional>
#include <string>

#include "platform/reflect/codec.h"
#include "platform/scene/object.h"

namespace vf {

/// An object tree to make copies of: content/templates/<name>.yaml, which is read when it is first needed.
struct Template {
    std::string name;

    /// Makes a copy, which wakes before this returns; at the world `position` if one is given. Throws `LoadError`.
    Object& Instantiate(Ref<Object> parent = {}, std::optional<Vec3> position = {}) const;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

template <>
struct Codec<Template> {
    static Template Read(const Value& value, Object*);
    static Value Write(const Template& item) { return item.name; }
};

}  // namespace vf
