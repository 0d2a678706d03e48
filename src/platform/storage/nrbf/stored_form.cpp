/*
 * Works out how a reflected type is declared in a stream: the slot type of a member or array
 * element, and the class name as .NET spells it, with generic arguments in brackets. Of picks the
 * slot and turns to Name when a class name is needed. Name builds generic names through Argument,
 * which calls both again for the nested type, so the recursion follows the nesting of the type
 * itself. A type that fits nowhere ends in the exception that Name throws.
 */
#include "platform/storage/nrbf/stored_form.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/storage/nrbf/collections.h"

namespace vf::nrbf {
namespace {

using Kind = Type::Kind;

constexpr std::string_view kSystemLibrary = "mscorlib";

struct Primitive {
    Kind kind;
    PrimitiveType type;
    std::string_view name;
};

constexpr Primitive kPrimitives[] = {
    {Kind::Bool, PrimitiveType::Boolean, "System.Boolean"},
    {Kind::Int, PrimitiveType::Int32, "System.Int32"},
    {Kind::Float, PrimitiveType::Single, "System.Single"},
    {Kind::Double, PrimitiveType::Double, "System.Double"},
};

const Primitive* FindPrimitive(const Type& type) {
    for (const Primitive& primitive : kPrimitives)
        if (primitive.kind == type.kind) return &primitive;
    return nullptr;
}

}  // namespace

bool IsPlainArray(const Type& type) {
    static const std::string name = NameOf(typeid(PlainArray<int>));  // The same for every element type.
    return type.kind == Kind::List && type.name == name;
}

bool IsHashTable(const Type& type) {
    static const std::string name = NameOf(typeid(HashTable));
    return type.kind == Kind::Map && type.name == name;
}

SlotType TypeNames::Of(const Type& type) const {
    if (const Primitive* primitive = FindPrimitive(type)) return {BinaryType::Primitive, primitive->type};
    if (type.kind == Kind::Text) return {BinaryType::String};
    // An optional leaves no trace in the declaration: an optional Text is declared as String,
    // exactly like a plain Text.
    if (type.kind == Kind::Optional) return Of(type.element());
    if (IsPlainArray(type)) return ArrayOf(type.element());
    const bool isOwn = type.kind == Kind::Record || type.kind == Kind::Enum;
    return {.kind = isOwn ? BinaryType::Class : BinaryType::SystemClass, .className = Name(type)};
}

// A primitive or string element changes only the kind, and the primitive's own type stays in
// place: Int gives PrimitiveArray with Int32. A record Foo stays a Class and is renamed to Foo[].
SlotType TypeNames::ArrayOf(const Type& element) const {
    SlotType type = Of(element);
    if (type.kind == BinaryType::Primitive)
        type.kind = BinaryType::PrimitiveArray;
    else if (type.kind == BinaryType::String)
        type.kind = BinaryType::StringArray;
    else
        type.className += "[]";
    return type;
}

std::string TypeNames::PairOf(const Type& map) const { return fmt::format("{}{}", kPairClass, Arguments(map)); }

std::string TypeNames::Name(const Type& type) const {
    if (const Primitive* primitive = FindPrimitive(type)) return std::string(primitive->name);
    // This and the next test must come before the switch, since by kind these two are an ordinary
    // List and Map and would get generic names there.
    if (IsPlainArray(type)) return Name(type.element()) + "[]";
    if (IsHashTable(type)) return std::string(kHashTableClass);
    switch (type.kind) {
        case Kind::Text: return "System.String";
        case Kind::Enum:
        case Kind::Record: return type.name;
        case Kind::Optional: return Name(type.element());
        case Kind::List: return fmt::format("{}[{}]", kListClass, Argument(type.element()));
        // A map from Int to Text becomes System.Collections.Generic.Dictionary`2[[System.Int32,
        // mscorlib],[System.String, mscorlib]].
        case Kind::Map: return fmt::format("{}{}", kDictionaryClass, Arguments(type));
        default: throw std::logic_error(type.name + " has no stored form");
    }
}

std::string TypeNames::Argument(const Type& type) const {
    // Only records, enums and arrays of them have the kind Class and so name the document's own
    // library. A list of records counts as a system class, although its own argument names that
    // library.
    return fmt::format("[{}, {}]", Name(type), Of(type).kind == BinaryType::Class ? library : kSystemLibrary);
}

std::string TypeNames::Arguments(const Type& map) const {
    return fmt::format("[{},{}]", Argument(map.key()), Argument(map.element()));
}

}  // namespace vf::nrbf
