/*
 * Walks a record by its `Type` and builds the `Document` that `WriteDocument` turns into bytes.
 * `EncodeSlot` dispatches on the kind: numbers and flags go straight into the slot, while texts,
 * enums, collections and records become objects of their own and leave a `Reference`. Contents are
 * encoded before the object that holds them is added, so references point to smaller ids and the
 * root comes last. `AddInstance` matches slots to the members of a class by position alone, which
 * makes the order in `MembersOf` binding for the methods that fill the slots.
 */
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/storage/nrbf/nrbf.h"
#include "platform/storage/nrbf/stored_form.h"

namespace vf::nrbf {
namespace {

using Kind = Type::Kind;
using Layout = std::shared_ptr<const ClassLayout>;

const SlotType kInt32{BinaryType::Primitive, PrimitiveType::Int32};
const SlotType kAnyObject{BinaryType::Object};

/// Collections count their changes, so that iterators can notice them; a stored one starts afresh.
constexpr std::int32_t kChangeCount = 0;
constexpr float kLoadFactor = 0.72f;

/// Readers allocate this many buckets, and need more than there are entries.
std::int32_t BucketsFor(std::size_t entries) { return static_cast<std::int32_t>(2 * entries + 3); }

/// Turns a described record into a document.
class Encoder {
public:
    explicit Encoder(std::string_view library) : names(library) {}

    // Callable only on a temporary, because it moves the finished document out and leaves the
    // encoder spent.
    Document Encode(const Type& type, void* record) && {
        document.root = EncodeRecord(type, record).id;
        return std::move(document);
    }

private:
    Reference Add(Object object) {
        // Ids count up from 1 and stay unique because objects are added but not removed. A record
        // with a single text field gives the text id 1 and itself id 2.
        const auto id = static_cast<ObjectId>(document.objects.size() + 1);
        document.objects.emplace(id, std::move(object));
        return {id};
    }

    // A plain array needs no entry here, as `EncodeList` returns its bare array before a layout is
    // asked for.
    std::vector<ClassLayout::Member> MembersOf(const Type& type) const {
        if (type.kind == Kind::Enum) return {{"value__", kInt32}};
        if (type.kind == Kind::List)
            return {{"_items", names.ArrayOf(type.element())}, {"_size", kInt32}, {"_version", kInt32}};
        // Must be tested before `Kind::Map`: a hash table is of that kind too and would otherwise
        // get the members of a dictionary.
        if (IsHashTable(type)) {
            return {{"LoadFactor", {BinaryType::Primitive, PrimitiveType::Single}},
                    {"Version", kInt32},
                    {"Comparer", kAnyObject},
                    {"HashCodeProvider", kAnyObject},
                    {"HashSize", kInt32},
                    {"Keys", {BinaryType::ObjectArray}},
                    {"Values", {BinaryType::ObjectArray}}};
        }
        if (type.kind == Kind::Map) {
            const SlotType pairs{.kind = BinaryType::SystemClass, .className = names.PairOf(type) + "[]"};
            return {{"Version", kInt32}, {"Comparer", kAnyObject}, {"HashSize", kInt32}, {"KeyValuePairs", pairs}};
        }
        std::vector<ClassLayout::Member> members;
        // The same filter and order as in `EncodeRecord`; if the two differed, values would be
        // stored under the names of other fields.
        for (const FieldInfo& field : type.fields)
            if (IsStored(field)) members.push_back({field.name, names.Of(field.type())});
        return members;
    }

    Reference AddInstance(const Type& type, std::vector<Slot> members) {
        // Keyed by the address of the type, so that the objects of one type share one layout,
        // built when the first of them is added.
        Layout& layout = layouts[&type];
        if (!layout) {
            const SlotType own = names.Of(type);
            layout = std::make_shared<ClassLayout>(ClassLayout{.name = own.className,
                                                               .isSystem = own.kind == BinaryType::SystemClass,
                                                               .isValueType = type.kind == Kind::Enum,
                                                               .members = MembersOf(type)});
        }
        return Add(Instance{layout, std::move(members)});
    }

    /// A record that is held in two places is stored once.
    Reference EncodeRecord(const Type& type, void* record) {
        // The type is part of the key because a record and its own first field can start at the
        // same address.
        if (const auto known = records.find({&type, record}); known != records.end()) return known->second;
        std::vector<Slot> members;
        for (const FieldInfo& field : type.fields)
            if (IsStored(field)) members.push_back(EncodeSlot(field.type(), field.address(record)));
        return records[{&type, record}] = AddInstance(type, std::move(members));
    }

    // Serves lists, maps and optionals alike: for a map it gives the values without their keys,
    // for an optional one slot or none.
    std::vector<Slot> EncodeElements(const Type& type, void* container) {
        std::vector<Slot> elements;
        type.each(container, [&](void*, void* element) { elements.push_back(EncodeSlot(type.element(), element)); });
        return elements;
    }

    std::vector<Slot> EncodeKeys(const Type& type, void* map) {
        std::vector<Slot> keys;
        type.each(map, [&](void* key, void*) { keys.push_back(EncodeSlot(type.key(), key)); });
        return keys;
    }

    Reference EncodeList(const Type& type, void* list) {
        std::vector<Slot> elements = EncodeElements(type, list);
        // Taken before the elements are moved into the array. It equals the length of the array,
        // which is what the decoder requires of `_size` at most.
        const auto size = static_cast<std::int32_t>(elements.size());
        const Reference items = Add(Array{names.Of(type.element()), std::move(elements)});
        return IsPlainArray(type) ? items : AddInstance(type, {items, size, kChangeCount});
    }

    Reference EncodeMap(const Type& type, void* map) {
        // Keys and values are gathered in two passes and joined by index, which relies on `each`
        // visiting the map in the same order both times.
        const std::vector<Slot> keys = EncodeKeys(type, map);
        const std::vector<Slot> values = EncodeElements(type, map);
        // For 10 entries this is 2 * 10 + 3 = 23, and for an empty map 3.
        const std::int32_t buckets = BucketsFor(keys.size());
        if (IsHashTable(type)) {
            // The two nulls stand for `Comparer` and `HashCodeProvider`, in the order that
            // `MembersOf` lists them.
            return AddInstance(type, {kLoadFactor, kChangeCount, nullptr, nullptr, buckets,
                                      Add(Array{kAnyObject, keys}), Add(Array{kAnyObject, values})});
        }
        // A pair has no `Type` by which `layouts` could find it, so its layout is made here for
        // each map and shared by the pairs of that map.
        const auto pair = std::make_shared<ClassLayout>(
            ClassLayout{.name = names.PairOf(type),
                        .isSystem = true,
                        .isValueType = true,
                        .members = {{"key", names.Of(type.key())}, {"value", names.Of(type.element())}}});
        Array pairs{{.kind = BinaryType::SystemClass, .className = pair->name}};
        // Each entry becomes an object of its own: a map of 3 entries adds three pairs, then their
        // array, then the dictionary.
        for (std::size_t i = 0; i < keys.size(); ++i)
            pairs.elements.emplace_back(Add(Instance{pair, {keys[i], values[i]}}));
        return AddInstance(type, {kChangeCount, nullptr, buckets, Add(std::move(pairs))});
    }

    Slot EncodeSlot(const Type& type, void* item) {
        switch (type.kind) {
            case Kind::Bool: return *static_cast<bool*>(item);
            case Kind::Int: return *static_cast<std::int32_t*>(item);
            case Kind::Float: return *static_cast<float*>(item);
            case Kind::Double: return *static_cast<double*>(item);
            case Kind::Text: return Add(*static_cast<std::string*>(item));
            // An enum is an object with the single member `value__` rather than a bare number, and
            // `DecodeEnum` looks for it in that form.
            case Kind::Enum: return AddInstance(type, {type.Write(item).AsInt()});
            case Kind::List: return EncodeList(type, item);
            case Kind::Map: return EncodeMap(type, item);
            case Kind::Record: return EncodeRecord(type, item);
            case Kind::Optional: {
                // An optional leaves no object of its own, only what it holds or a null, which a
                // decoded optional field takes as none. A default `Slot` is null because
                // `std::nullptr_t` is the first alternative of the variant.
                const std::vector<Slot> held = EncodeElements(type, item);
                return held.empty() ? Slot() : held.front();
            }
            default: throw std::logic_error(type.name + " has no stored form");
        }
    }

    TypeNames names;
    Document document;
    std::map<const Type*, Layout> layouts;
    // The addresses identify records only while the caller's data stays in place, which is enough
    // for an encoder that lives for one call.
    std::map<std::pair<const Type*, void*>, Reference> records;
};

}  // namespace

std::string Encode(const Type& type, const void* record, std::string_view library) {
    // A type's accessors serve reading and writing alike; nothing is changed here.
    return WriteDocument(Encoder(library).Encode(type, const_cast<void*>(record)), library);
}

}  // namespace vf::nrbf
