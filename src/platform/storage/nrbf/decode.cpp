/*
 * Copies an object graph that `ReadDocument` has parsed into a record laid out by a `Type`.
 * `Decode` is the recursive centre: it checks the depth, charges the budget and switches on the
 * kind of the type, and the helpers for containers, records, texts and enums look up the objects
 * they need and come back to it for what those hold. The type decides what is looked for, so
 * members that no field asks for are ignored. A null slot passes through the lookups and ends as a
 * zero or empty value, while a mismatch between type and stream throws a `FormatError`.
 */
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/storage/nrbf/limits.h"
#include "platform/storage/nrbf/nrbf.h"
#include "platform/storage/nrbf/stored_form.h"

namespace vf::nrbf {
namespace {

using Kind = Type::Kind;

/// An object is copied for each reference to it, so a small stream can stand for a vast record. This bounds the
/// copy: a value costs `kValueCost` and a text its length besides.
constexpr std::size_t kBudget = 64 << 20;
// With this charge `kBudget` allows at most 67,108,864 / 128 = 524,288 values, and fewer once
// texts and member searches are charged too.
constexpr std::size_t kValueCost = 128;

bool IsNull(const Slot& slot) { return std::holds_alternative<std::nullptr_t>(slot); }

// The slot must hold exactly `T`, since nothing is converted: an integer where a float is expected
// throws. Null gives zero or false.
template <class T>
T PrimitiveIn(const Slot& slot) {
    if (IsNull(slot)) return T();
    const T* value = std::get_if<T>(&slot);
    return value ? *value : throw FormatError("a number or flag has the wrong type");
}

/// Fills a described record from a document. The record's types lead, so nothing else is ever constructed.
class Decoder {
public:
    explicit Decoder(const Document& document) : document(document) {}

    std::set<std::string> DecodeRoot(const Type& type, void* record) {
        // Wrapped as a reference so that the root takes the same path as a nested object; an id
        // that no object has is found missing by `ObjectIn` at the first stored field.
        const Slot root = Reference{document.root};
        Decode(type, record, root, 0);
        // The members are looked up again because an absent one and one that held zero leave the
        // same value in the record.
        std::set<std::string> absent;
        for (const FieldInfo& field : type.fields)
            if (IsStored(field) && IsNull(Member(root, type.name, field.name))) absent.insert(field.name);
        return absent;
    }

private:
    void Spend(std::size_t cost) {
        // Compared before subtracting, as `budget` is unsigned and would wrap round to a huge
        // allowance.
        if (cost > budget) throw FormatError("the record is too large");
        budget -= cost;
    }

    /// An empty object for null.
    template <class T>
    const T& ObjectIn(const Slot& slot) const {
        static const T empty;
        if (IsNull(slot)) return empty;
        // A slot that holds a number has no object to find and fails like a reference to a missing
        // one.
        const auto* reference = std::get_if<Reference>(&slot);
        const auto found = reference ? document.objects.find(reference->id) : document.objects.end();
        const T* object = found == document.objects.end() ? nullptr : std::get_if<T>(&found->second);
        return object ? *object : throw FormatError("an object is missing or of the wrong kind");
    }

    /// Null where the object in `slot` is, or lacks the member. A generic class is named without its arguments.
    Slot Member(const Slot& slot, std::string_view className, std::string_view member) {
        // Must come before `ObjectIn`, whose empty `Instance` has no layout to dereference.
        if (IsNull(slot)) return nullptr;
        const Instance& instance = ObjectIn<Instance>(slot);
        const ClassLayout& layout = *instance.layout;
        // For the class name `Pair`, a stored `Pair[...` matches and `Pairs` does not. The index
        // is in range, since a name that starts with another and differs from it is longer.
        if (layout.name != className && !(layout.name.starts_with(className) && layout.name[className.size()] == '['))
            throw FormatError(fmt::format("expected an object of class {}", className));
        // Pays for the search below, which a record repeats for each of its stored fields.
        Spend(layout.members.size());
        // The reader fills exactly one slot for each member of the layout, so one index serves
        // both vectors.
        for (std::size_t i = 0; i < layout.members.size(); ++i)
            if (layout.members[i].name == member) return instance.members[i];
        return nullptr;
    }

    std::span<const Slot> ElementsIn(const Slot& slot) const { return ObjectIn<Array>(slot).elements; }

    /// A list's array may be longer than the list.
    std::span<const Slot> ItemsOfList(const Slot& slot) {
        const auto items = ElementsIn(Member(slot, kListClass, "_items"));
        // A negative size turns into a huge unsigned number and fails the comparison below; a
        // missing one counts as 0 and gives an empty list.
        const auto size = static_cast<std::size_t>(PrimitiveIn<std::int32_t>(Member(slot, kListClass, "_size")));
        return size <= items.size() ? items.first(size) : throw FormatError("a list is longer than its array");
    }

    /// Collections hold no nulls: one in the stream becomes an element whose members are all absent.
    void AddElement(const Type& type, void* container, const Slot& key, const Slot& value, int depth) {
        // `newKey` is null for a container without keys. An optional that is itself an element is
        // filled directly, because `Decode` would take a null slot to mean that it holds nothing.
        type.add(container, [&](void* newKey, void* element) {
            const Type& elementType = type.element();
            if (newKey) Decode(type.key(), newKey, key, depth);
            if (elementType.kind == Kind::Optional)
                AddElement(elementType, element, nullptr, value, depth);
            else
                Decode(elementType, element, value, depth);
        });
    }

    void DecodeMap(const Type& type, void* map, const Slot& slot, int depth) {
        const bool isTable = IsHashTable(type);
        const auto entries = ElementsIn(isTable ? Member(slot, kHashTableClass, "Keys")
                                                : Member(slot, kDictionaryClass, "KeyValuePairs"));
        if (entries.size() > kMaxMapEntries) throw FormatError("a map has too many entries");
        if (isTable) {
            // A table keeps keys and values in two arrays that belong together by index, so their
            // lengths must agree before both are indexed by one counter. A dictionary has a single
            // array of pair objects instead.
            const auto values = ElementsIn(Member(slot, kHashTableClass, "Values"));
            if (values.size() != entries.size()) throw FormatError("a table's keys and values differ in number");
            for (std::size_t i = 0; i < entries.size(); ++i) AddElement(type, map, entries[i], values[i], depth);
        } else {
            for (const Slot& pair : entries)
                AddElement(type, map, Member(pair, kPairClass, "key"), Member(pair, kPairClass, "value"), depth);
        }
    }

    void DecodeContainer(const Type& type, void* container, const Slot& slot, int depth) {
        // Clearing first makes null mean empty whatever the container held before, and keeps old
        // elements from mixing with the stored ones.
        type.clear(container);
        if (IsNull(slot)) return;
        if (type.kind == Kind::Optional) return AddElement(type, container, nullptr, slot, depth);
        if (type.kind == Kind::Map) return DecodeMap(type, container, slot, depth);
        for (const Slot& element : IsPlainArray(type) ? ElementsIn(slot) : ItemsOfList(slot))
            AddElement(type, container, nullptr, element, depth);
    }

    // A null slot still visits each stored field, so a missing record ends up zeroed rather than
    // untouched.
    void DecodeRecord(const Type& type, void* record, const Slot& slot, int depth) {
        for (const FieldInfo& field : type.fields)
            if (IsStored(field))
                Decode(field.type(), field.address(record), Member(slot, type.name, field.name), depth);
    }

    void DecodeText(std::string& text, const Slot& slot) {
        text = ObjectIn<std::string>(slot);
        // Charged by length because many references may share one text: one of 1 MiB can be copied
        // 63 times at most, and the 64th reference throws.
        Spend(text.size());
    }

    void DecodeEnum(const Type& type, void* item, const Slot& slot) {
        const auto number = PrimitiveIn<std::int32_t>(Member(slot, type.name, "value__"));
        // Copies four bytes, so the enum behind `item` must be four bytes wide.
        std::memcpy(item, &number, sizeof number);
    }

    // Containers and records add a level, which their elements and fields share: in a root record
    // at depth 0, a list field is decoded at 1 and its elements at 2. The limit also ends the walk
    // through objects that refer to each other in a circle.
    void Decode(const Type& type, void* item, const Slot& slot, int depth) {
        if (depth > kMaxDepth) throw FormatError("records are nested too deeply");
        Spend(kValueCost);
        switch (type.kind) {
            case Kind::Bool: *static_cast<bool*>(item) = PrimitiveIn<bool>(slot); break;
            case Kind::Int: *static_cast<std::int32_t*>(item) = PrimitiveIn<std::int32_t>(slot); break;
            case Kind::Float: *static_cast<float*>(item) = PrimitiveIn<float>(slot); break;
            case Kind::Double: *static_cast<double*>(item) = PrimitiveIn<double>(slot); break;
            case Kind::Text: DecodeText(*static_cast<std::string*>(item), slot); break;
            case Kind::Enum: DecodeEnum(type, item, slot); break;
            case Kind::Optional:
            case Kind::List:
            case Kind::Map: DecodeContainer(type, item, slot, depth + 1); break;
            case Kind::Record: DecodeRecord(type, item, slot, depth + 1); break;
            // A kind without a stored form is a mistake in the description of the record and not
            // in the stream, hence no `FormatError`.
            default: throw std::logic_error(type.name + " has no stored form");
        }
    }

    const Document& document;
    std::size_t budget = kBudget;
};

}  // namespace

std::set<std::string> Decode(const Type& type, void* record, std::string_view bytes) {
    // The temporary document lasts until the end of the full expression, so the decoder may hold a
    // reference to it. A damaged stream throws before `record` is touched; a mismatch found later
    // throws with the fields before it already overwritten.
    return Decoder(ReadDocument(bytes)).DecodeRoot(type, record);
}

}  // namespace vf::nrbf
