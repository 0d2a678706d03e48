/*
 * Follows a path of names, list positions and map keys into an object to read, set or call what it
 * leads to. The walk goes by address while the types offer one. Where they give only a whole
 * value, as a computed field does, `PartOf` and `WithPart` look into a copy, and `Set` writes the
 * changed copy back.
 */
#include "platform/reflect/parts.h"

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/base/numbers.h"

namespace vf {
namespace {

using Kind = Type::Kind;
using Path = std::span<const std::string_view>;

/// Calls `visit` with the element that `path` leads into and the rest of the path. False when there is none.
bool EnterContainer(const Type& type, void* container, Path path, const std::function<void(void*, Path)>& visit) {
    if (!type.each) throw LoadError(fmt::format("{} has no part '{}'", type.name, path.front()));
    // An optional, a pointer or a leaf that refers to a record uses up no step of the path. `hp`
    // passes through an optional unchanged, while in a list `2`, `hp` enters the third element
    // with `hp` left.
    const bool single = type.kind != Kind::List && type.kind != Kind::Map;
    bool found = false;
    int index = 0;
    type.each(container, [&](void* key, void* element) {
        // Positions and keys are compared as text. `index` counts only where there is no key, so
        // from 0 through a list. The path must not be empty here, which the callers check first.
        if (!single && path.front() != (key ? type.key().Write(key) : Value(index++)).AsText()) return;
        found = true;
        visit(element, single ? path : path.subspan(1));
    });
    return found;
}

const FieldInfo& RequireField(const Type& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    return field ? *field : throw LoadError(fmt::format("{} has no field '{}'", type.name, name));
}

// A part that is not there gives null rather than an error. In `[[1, 2], [3, 4]]` the path `1`,
// `0` gives 3, and `5` gives null.
Value PartOf(const Value& value, Path path) {
    if (path.empty()) return value;
    const Value* part = value.Find(path.front());
    const int index = ParseInt(path.front()).value_or(-1);
    if (value.IsList() && index >= 0 && index < std::ssize(value.AsList())) part = &value.AsList()[index];
    return part ? PartOf(*part, path.subspan(1)) : Value();
}

/// For what can only be written whole, such as a fixed array or a property.
Value WithPart(Value whole, Path path, const Value& part) {
    if (path.empty()) return part;
    // The inner part is rebuilt first and then put into its parent. Setting `1` to 9 in `[1, 2,
    // 3]` gives `[1, 9, 3]`.
    const Value changed = WithPart(PartOf(whole, path.first(1)), path.subspan(1), part);
    if (whole.IsMap()) {
        whole.Set(path.front(), changed);
        return whole;
    }
    const int index = ParseInt(path.front()).value_or(-1);
    // A list can only have an existing item replaced, as a position past its end would leave a gap
    // or make it grow.
    if (!whole.IsList() || index < 0 || index >= std::ssize(whole.AsList()))
        part.Fail(fmt::format("there is no '{}' to set", path.front()));
    std::vector<Value> items = whole.AsList();
    items[index] = changed;
    return Value::List(std::move(items));
}

}  // namespace

Value Type::Get(void* item, Path path) const {
    if (path.empty()) return Write(item);
    if (kind == Kind::Record) {
        const FieldInfo& field = RequireField(*this, path.front());
        // A field without an address is computed, so the rest of the path is looked up in the
        // value its getter returns.
        return field.address ? field.type().Get(field.address(item), path.subspan(1))
                             : PartOf(field.get(item), path.subspan(1));
    }
    if (!each) return PartOf(Write(item), path);
    // Stays null when no element matches, such as for a missing key or an empty optional.
    Value result;
    EnterContainer(*this, item, path, [&](void* part, Path rest) { result = element().Get(part, rest); });
    return result;
}

void Type::Set(void* item, Path path, const Value& value) const {
    if (path.empty()) return Read(item, value);
    if (kind == Kind::Record) {
        const FieldInfo& field = RequireField(*this, path.front());
        if (field.address) return field.type().Set(field.address(item), path.subspan(1), value);
        // A path that ends at the field replaces it whole and never calls the getter. A longer one
        // reads the old value, changes the part and hands the whole to the field again.
        const Value whole = path.size() == 1 ? value : WithPart(field.get(item), path.subspan(1), value);
        return ReadField(item, field.name, whole, nullptr);
    }
    if (!each) return Read(item, WithPart(Write(item), path, value));
    if (EnterContainer(*this, item, path, [&](void* part, Path rest) { element().Set(part, rest, value); })) return;
    // Only a map can gain an element, and only when the path ends at its key. A longer path would
    // lead into an element that does not exist yet.
    if (kind != Kind::Map || path.size() > 1) value.Fail(fmt::format("there is no '{}' to set", path.front()));
    add(item, [&](void* newKey, void* newElement) {
        key().Read(newKey, std::string(path.front()));
        element().Read(newElement, value);
    });
}

Value CallOnPart(const Type& type, void* item, Path path, std::span<const Value> arguments, Object* holder) {
    // The last name is looked up as an operation once the walk stands on a record with just that
    // name left. For `1`, `Open` on a list, the second element is entered first and then asked for
    // `Open`.
    if (type.kind == Kind::Record && path.size() == 1) {
        if (const OperationInfo* operation = type.FindOperation(path.front()))
            return operation->invoke(item, arguments, holder);
    } else if (type.kind == Kind::Record && !path.empty()) {
        // A computed field offers no address to call on, so it ends in the error below.
        if (const FieldInfo& field = RequireField(type, path.front()); field.address)
            return CallOnPart(field.type(), field.address(item), path.subspan(1), arguments, holder);
    } else if (!path.empty()) {
        Value result;
        const auto call = [&](void* part, Path rest) {
            result = CallOnPart(type.element(), part, rest, arguments, holder);
        };
        // Whether an element was entered decides, not `result`, because an operation that returns
        // nothing leaves that null as well.
        if (EnterContainer(type, item, path, call)) return result;
    }
    throw LoadError(fmt::format("{} has no operation '{}'", type.name, path.empty() ? "" : path.back()));
}

}  // namespace vf
