/*
 * Moves data between C++ objects and untyped `Value`s, guided by the `Type` that describes the
 * object. `Type::Read` and `Type::Write` switch on the kind: scalars are cast in place, leaves go
 * to their own functions, and containers and records call back in for their parts, so nested data
 * is handled by recursion. `holder` is passed down unchanged to the leaves and setters. `Inherit`
 * lets a base class's fields and operations work on a pointer to the derived class.
 */
#include "platform/reflect/type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace vf {
namespace {

using Kind = Type::Kind;

template <class T>
T& As(void* item) {
    return *static_cast<T*>(item);
}

template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::name);
    return found == list.end() ? nullptr : &*found;
}

// Takes a name in upper or lower case, or a number. Names are compared after the number is parsed
// and overwrite it; a number is kept even if no enumerator has it.
void ReadEnum(const Type& type, void* item, const Value& value) {
    const std::string text = ToLower(value.AsText());
    std::optional<int> number = ParseInt(text);
    for (const Enumerator& enumerator : type.enumerators)
        if (ToLower(enumerator.name) == text) number = enumerator.number;
    if (!number) value.Fail(fmt::format("'{}' is not a value of {}", value.AsText(), type.name));
    // The item's real type is some enum, so its bytes are copied rather than written through an
    // int pointer.
    std::memcpy(item, &*number, sizeof(int));
}

int WriteEnum(const void* item) {
    int number;
    std::memcpy(&number, item, sizeof number);
    return number;
}

Value WriteField(const FieldInfo& field, void* owner) {
    return field.address ? field.type().Write(field.address(owner)) : field.get(owner);
}

void AddElement(const Type& type, void* container, const Value& key, const Value& value, Object* holder) {
    if (!type.add) value.Fail("this field cannot be set");
    type.add(container, [&](void* newKey, void* element) {
        // Only a map has a key to fill; for a list or an optional, `key` is just the empty value
        // from `ReadContainer`.
        if (newKey) type.key().Read(newKey, key, holder);
        type.element().Read(element, value, holder);
    });
}

void ReadContainer(const Type& type, void* container, const Value& value, Object* holder) {
    // The old contents go first, so a null value leaves the container empty, and a failure further
    // on does not bring them back.
    type.clear(container);
    if (type.kind == Kind::List) {
        for (const Value& item : value.AsList()) AddElement(type, container, {}, item, holder);
    } else if (type.kind == Kind::Map) {
        for (const auto& entry : value.AsMap()) AddElement(type, container, entry.key, entry.value, holder);
    } else if (!value.IsNull()) {
        AddElement(type, container, {}, value, holder);
    }
}

Value WriteContainer(const Type& type, void* container) {
    Value result = type.kind == Kind::List ? Value::List() : type.kind == Kind::Map ? Value::Map() : Value();
    type.each(container, [&](void* key, void* element) {
        Value written = type.element().Write(element);
        if (type.kind == Kind::List) return result.Add(std::move(written));
        // Map keys in a `Value` are text: a bool key true is written as "true", which `AsBool`
        // accepts on the way back.
        if (type.kind == Kind::Map) return result.Set(type.key().Write(key).AsText(), std::move(written));
        // An optional without an element is never visited, so its result stays null.
        result = std::move(written);
    });
    return result;
}

}  // namespace

const FieldInfo* Type::FindField(std::string_view field) const { return FindNamed(fields, field); }
const OperationInfo* Type::FindOperation(std::string_view operation) const { return FindNamed(operations, operation); }

void Type::Read(void* item, const Value& value, Object* holder) const {
    switch (kind) {
        case Kind::Bool: As<bool>(item) = value.AsBool(); break;
        case Kind::Int: As<int32_t>(item) = value.AsInt(); break;
        // A fraction is rounded here, 2.5 to 3, whereas `AsInt` refuses it.
        case Kind::Long: As<int64_t>(item) = std::llround(value.AsNumber()); break;
        case Kind::Float: As<float>(item) = value.AsFloat(); break;
        case Kind::Double: As<double>(item) = value.AsNumber(); break;
        case Kind::Text: As<std::string>(item) = value.AsText(); break;
        case Kind::Enum: ReadEnum(*this, item, value); break;
        case Kind::Leaf: read(item, value, holder); break;
        case Kind::Optional:
        case Kind::List:
        case Kind::Map: ReadContainer(*this, item, value, holder); break;
        case Kind::Record:
            // Null has no entries and so leaves the record as it was.
            for (const auto& entry : value.AsMap()) ReadField(item, entry.key, entry.value, holder);
    }
}

void Type::ReadField(void* record, std::string_view fieldName, const Value& value, Object* holder) const {
    const FieldInfo* field = FindField(fieldName);
    if (!field) value.Fail(fmt::format("{} has no field '{}'", name, fieldName));
    if (field->address) return field->type().Read(field->address(record), value, holder);
    if (!field->set) value.Fail(fmt::format("{}.{} cannot be set", name, fieldName));
    field->set(record, value, holder);
}

Value Type::Write(const void* constItem) const {
    void* item = const_cast<void*>(constItem);  // the accessors serve reading and writing alike
    switch (kind) {
        case Kind::Bool: return As<bool>(item);
        case Kind::Int: return As<int32_t>(item);
        case Kind::Long: return As<int64_t>(item);
        case Kind::Float: return As<float>(item);
        case Kind::Double: return As<double>(item);
        case Kind::Text: return As<std::string>(item);
        case Kind::Enum: return WriteEnum(item);
        case Kind::Leaf: return write(item);
        case Kind::Optional:
        case Kind::List:
        case Kind::Map: return WriteContainer(*this, item);
        case Kind::Record: break;
    }
    Value record = Value::Map();
    for (const FieldInfo& field : fields) record.Set(field.name, WriteField(field, item));
    return record;
}

void reflect::Inherit(Type& type, const Type& base, void* (*upcast)(void*)) {
    const auto adapt = [upcast](auto& function) {
        // An empty function must stay empty, because a set `address` is what tells a stored field
        // from a computed one. The old function is copied into its replacement, so over several
        // levels of bases the upcasts chain, nearest base first.
        if (function)
            function = [upcast, function](void* owner, auto&&... rest) { return function(upcast(owner), rest...); };
    };
    for (FieldInfo field : base.fields) {
        adapt(field.address);
        adapt(field.get);
        adapt(field.set);
        // Inherited fields go to the end and `FindField` takes the first match, so a field already
        // in `type` hides a base's field of the same name.
        type.fields.push_back(std::move(field));
    }
    for (OperationInfo operation : base.operations) {
        adapt(operation.invoke);
        type.operations.push_back(std::move(operation));
    }
}

std::string NameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. It gives null on failure, and then the
    // mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments are cut off first, since they may hold colons too: `vf::Ref<vf::Camera>`
    // becomes `vf::Ref`, then `Ref`. Without a colon, `rfind` gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    const std::string_view plain = name.substr(0, name.find('<'));
    return std::string(plain.substr(plain.rfind(':') + 1));
}

}  // namespace vf
