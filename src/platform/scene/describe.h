#pragma once

#include "platform/reflect/schema.h"
#include "platform/scene/component.h"

// What the source file that defines a component's `Describe` includes.
namespace vf {

/// The object that a field's value names (see `ResolvePath`). Throws `LoadError` when there is none.
Object& RequireObject(const Value& path, Object* holder);

/// A reference is written as the path of the object that is, or has, a `T`.
template <class T>
struct Codec<Ref<T>> {
    static Ref<T> Read(const Value& value, Object* holder) {
        if (value.IsNull()) return {};
        Object& object = RequireObject(value, holder);
        if constexpr (std::same_as<T, Object>) {
            return object;
        } else {
            const Ref<T> component = object.Get<T>();
            if (!component) value.Fail("'" + object.Path() + "' has no " + NameOf(typeid(T)));
            return component;
        }
    }

    static Value Write(const Ref<T>& reference) {
        if constexpr (std::same_as<T, Object>) {
            return reference ? reference->Path() : Value();
        } else {
            return reference ? reference->Owner().Path() : Value();
        }
    }

    static T* Target(const Ref<T>& reference) requires requires(Schema<T>& s) { T::Describe(s); }
    { return reference.Get(); }
};

}  // namespace vf
