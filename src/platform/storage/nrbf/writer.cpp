/*
 * Turns a document, a table of objects by id, into the bytes of one NRBF stream. Write puts the
 * header and the library first, then works through a queue that starts with the root, and closes
 * with the end record. Writing an object walks its slots, and each reference met there may add
 * another object to the back of the queue, so the loop runs until nothing reachable is left.
 * Objects that the root does not lead to are not written. The sets of seen ids and of known class
 * layouts are shared by all steps and make the order of the records matter.
 */
#include <algorithm>
#include <cstddef>
#include <queue>
#include <unordered_set>
#include <utility>

#include "platform/storage/nrbf/document.h"
#include "platform/storage/nrbf/record_type.h"

namespace vf::nrbf {
namespace {

/// Libraries and objects draw their ids from one range, by which readers may size a table.
ObjectId FirstFreeId(const Document& document) {
    // Starting from 0 gives an empty document the id 1. With objects 1, 2 and 5 the library gets
    // 6.
    ObjectId highest = 0;
    for (const auto& [id, object] : document.objects) highest = std::max(highest, id);
    return highest + 1;
}

/// Writes strings and value types where they are first used. Every other object is referred to there and written
/// later, once, however often it is used.
class Writer {
public:
    explicit Writer(const Document& document) : document(document), libraryId(FirstFreeId(document)) {}

    // Callable only on a temporary, because it uses the writer up: the bytes are moved out, and
    // the seen ids and class layouts are left filled.
    std::string Write(std::string_view library) && {
        constexpr std::int32_t kNoHeaders = -1;
        Put(RecordType::SerializedStreamHeader, document.root, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordType::BinaryLibrary, libraryId);
        PutString(library);
        // The root counts as seen before anything is written, so an object that points back to it
        // gets a plain reference and does not queue it again.
        seen.insert(document.root);
        // The id is popped only after its object is written. What that object refers to joins the
        // back of the queue meanwhile.
        for (waiting.push(document.root); !waiting.empty(); waiting.pop()) WriteObject(waiting.front());
        Put(RecordType::MessageEnd);
        return std::move(bytes);
    }

private:
    // Appends the raw bytes of each value from left to right. The type of an argument decides how
    // many bytes it takes, so callers must pass exactly the type that the format has at that
    // place: a RecordType is one byte, an int32_t four.
    template <class... T>
    void Put(T... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    // The length in bytes goes first, seven bits at a time from the lowest, with the high bit set
    // while more follow. A length of 300 becomes 0xAC 0x02, one of 5 just 0x05, and an empty text
    // is a single 0.
    void PutString(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    // What a reader must know beyond the kind. Kinds that are not tested here, such as String and
    // Object, say everything by themselves and add no bytes.
    void WriteTypeDetails(const SlotType& type) {
        using enum BinaryType;
        if (type.kind == Primitive || type.kind == PrimitiveArray) Put(type.primitive);
        if (type.kind == SystemClass || type.kind == Class) PutString(type.className);
        if (type.kind == Class) Put(libraryId);
    }

    /// In a slot that is declared as any object, a primitive says its own type.
    template <class T>
    void WritePrimitive(const SlotType& declared, PrimitiveType type, T value) {
        if (declared.kind != BinaryType::Primitive) Put(RecordType::MemberPrimitiveTyped, type);
        Put(value);
    }

    void WriteSlot(const SlotType& type, const Slot& slot) {
        if (const auto* reference = std::get_if<Reference>(&slot))
            WriteReference(reference->id);
        else if (const auto* flag = std::get_if<bool>(&slot))
            WritePrimitive(type, PrimitiveType::Boolean, *flag);
        else if (const auto* whole = std::get_if<std::int32_t>(&slot))
            WritePrimitive(type, PrimitiveType::Int32, *whole);
        else if (const auto* real = std::get_if<float>(&slot))
            WritePrimitive(type, PrimitiveType::Single, *real);
        else if (const auto* wide = std::get_if<double>(&slot))
            WritePrimitive(type, PrimitiveType::Double, *wide);
        else
            Put(RecordType::ObjectNull);
    }

    // An id that the document lacks makes at() throw std::out_of_range.
    void WriteReference(ObjectId id) {
        const Object& object = document.objects.at(id);
        const auto* instance = std::get_if<Instance>(&object);
        // Nothing can refer to a value type, which its negative id says.
        if (instance && instance->layout->isValueType) return WriteInstance(-id, *instance);
        // Only the first reference gets past this test. A string is then written in place, and its
        // record fills the slot instead of a reference. Any other object is queued, and the
        // reference below points ahead to a record that comes later.
        if (seen.insert(id).second) {
            if (std::holds_alternative<std::string>(object)) return WriteObject(id);
            waiting.push(id);
        }
        Put(RecordType::MemberReference, id);
    }

    void WriteLayout(ObjectId id, const ClassLayout& layout) {
        Put(layout.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutString(layout.name);
        PutCount(layout.members.size());
        for (const auto& member : layout.members) PutString(member.name);
        // The format wants the members in three runs, not member by member: all names, all kinds,
        // then all details. For an Int32 a and a record b of class Foo that is "a", "b",
        // Primitive, Class, and then Int32, "Foo" and the library id.
        for (const auto& member : layout.members) Put(member.type.kind);
        for (const auto& member : layout.members) WriteTypeDetails(member.type);
        if (!layout.isSystem) Put(libraryId);
    }

    void WriteInstance(ObjectId id, const Instance& instance) {
        const ClassLayout& layout = *instance.layout;
        // The first instance of a class carries the layout, and later ones name that instance's id
        // instead. Layouts are told apart by address, so instances share one only if they point to
        // the same object.
        const auto [first, isFirst] = firstOfClass.try_emplace(&layout, id);
        if (isFirst)
            WriteLayout(id, layout);
        else
            Put(RecordType::ClassWithId, id, first->second);
        // The slots carry no names or count of their own; they must match the layout's members in
        // number and order.
        for (std::size_t i = 0; i < layout.members.size(); ++i) WriteSlot(layout.members[i].type, instance.members[i]);
    }

    void WriteArray(ObjectId id, const Array& array) {
        const SlotType& type = array.elementType;
        const auto size = static_cast<std::int32_t>(array.elements.size());
        constexpr std::int32_t kRank = 1;
        switch (type.kind) {
            case BinaryType::Primitive: Put(RecordType::ArraySinglePrimitive, id, size); break;
            case BinaryType::String: Put(RecordType::ArraySingleString, id, size); break;
            case BinaryType::Object: Put(RecordType::ArraySingleObject, id, size); break;
            // Other element types need the general record. For an array of records Foo it ends
            // with the kind Class, to which the next call adds "Foo" and the library id.
            default: Put(RecordType::BinaryArray, id, ArrayShape::Single, kRank, size, type.kind);
        }
        // For a primitive array this is the byte with the element type, which must follow the
        // size. String and object arrays get nothing here.
        WriteTypeDetails(type);
        for (const Slot& element : array.elements) WriteSlot(type, element);
    }

    void WriteObject(ObjectId id) {
        const Object& object = document.objects.at(id);
        if (const auto* instance = std::get_if<Instance>(&object)) return WriteInstance(id, *instance);
        if (const auto* array = std::get_if<Array>(&object)) return WriteArray(id, *array);
        Put(RecordType::BinaryObjectString, id);
        PutString(std::get<std::string>(object));
    }

    const Document& document;
    const ObjectId libraryId;
    std::string bytes;
    // Objects that have been referred to but not yet written in full, with the one in progress at
    // the front.
    std::queue<ObjectId> waiting;
    // Ids already written or queued. WriteReference leaves value types out, as they are written in
    // full wherever they are used.
    std::unordered_set<ObjectId> seen;
    // The id under which each layout was first written, negative if that was a value type inside a
    // slot.
    std::unordered_map<const ClassLayout*, ObjectId> firstOfClass;
};

}  // namespace

std::string WriteDocument(const Document& document, std::string_view library) {
    return Writer(document).Write(library);
}

}  // namespace vf::nrbf
