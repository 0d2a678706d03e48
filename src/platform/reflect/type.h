#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/reflect/codec.h"

namespace vf {

struct Type;
/// Types refer to each other through functions, so that a record can hold records of its own type.
using TypeGetter = const Type& (*)();

/// A stored field has an `address`; a computed one has `get` and perhaps `set`. A static one ignores its owner.
struct FieldInfo {
    std::string name;
    TypeGetter type = nullptr;
    bool isStatic = false;
    std::function<void*(void* owner)> address;
    std::function<Value(void* owner)> get;
    std::function<void(void* owner, const Value&, Object* holder)> set;
};

struct OperationInfo {
    std::string name;
    bool isStatic = false;
    /// Arguments left out are zero or empty, and surplus ones are ignored.
    std::function<Value(void* owner, std::span<const Value> arguments, Object* holder)> invoke;
};

/// What is known about a C++ type at run time; `TypeOf<T>()` in schema.h makes it. The scene loader, the save format
/// and playtest all work from this.
struct Type {
    /// The first six are stored as bool, int32_t, int64_t, float, double and std::string, and `Enum` as an int32_t.
    /// A `Leaf` has a `Codec`.
    enum class Kind { Bool, Int, Long, Float, Double, Text, Enum, Leaf, Optional, List, Map, Record };
    /// `key` is null but for a map's entries.
    using Visitor = std::function<void(void* key, void* element)>;

    Kind kind = Kind::Record;
    std::string name;

    // Leaves.
    void (*read)(void* item, const Value&, Object* holder) = nullptr;
    Value (*write)(const void* item) = nullptr;

    // Optionals (which hold no element or one), lists and maps. A leaf that refers to a record has `each` as well.
    TypeGetter key = nullptr, element = nullptr;
    void (*each)(void* container, const Visitor& visit) = nullptr;
    /// Adds a default element after `fill` has filled it in.
    void (*add)(void* container, const Visitor& fill) = nullptr;
    void (*clear)(void* container) = nullptr;

    EnumNames enumerators;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view operation) const;

    /// A record keeps the fields that `value` does not give; a container is replaced whole. Throws `LoadError`.
    void Read(void* item, const Value& value, Object* holder = nullptr) const;
    void ReadField(void* record, std::string_view fieldName, const Value& value, Object* holder) const;
    Value Write(const void* item) const;

    /// A part of `item` by a path of field names, map keys and list indexes (from 0). A missing entry reads as null.
    Value Get(void* item, std::span<const std::string_view> path) const;
    void Set(void* item, std::span<const std::string_view> path, const Value& value) const;
};

/// A class's own name, without its namespace.
std::string NameOf(const std::type_info& type);

/// What `T` describes of itself. Defined with `Schema`, in "platform/reflect/schema.h".
template <class T>
const Type& TypeOf();

namespace reflect {

/// Gives `type` the fields and operations of its base class.
void Inherit(Type& type, const Type& base, void* (*upcast)(void*));

}  // namespace reflect

}  // namespace vf
