/*
 * Parses the bytes of a stream into a `Document`, front to back and without going back. `Read`
 * checks the header and then takes top-level objects until the end record; `ReadObject` reads one
 * object and recurses through `ReadSlots` for those written inside it. Each object goes into one
 * table under its id, wherever it was written, and slots keep only the id, so a reference may
 * precede its object and is not resolved here. `rest` shrinks with each read, and `slotsLeft`
 * limits what the counts in the stream can make the reader allocate.
 */
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#include <fmt/core.h>

#include "platform/storage/nrbf/document.h"
#include "platform/storage/nrbf/limits.h"
#include "platform/storage/nrbf/record_type.h"

namespace vf::nrbf {
namespace {

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    Document Read() && {
        if (Take<RecordType>() != RecordType::SerializedStreamHeader) throw FormatError("not an object stream");
        document.root = Take<ObjectId>();
        Take<std::int32_t>();  // The id of the remoting headers, which a stored object has none of.
        if (Take<std::int32_t>() != kMajorVersion || Take<std::int32_t>() != kMinorVersion)
            throw FormatError("unknown stream version");
        // Objects that are only referred to from within others follow at this level. A stream
        // without the end record runs out of bytes and throws in `TakeBytes`.
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
        if (!rest.empty()) throw FormatError("bytes follow the end of the stream");
        return std::move(document);
    }

private:
    std::string_view TakeBytes(std::size_t count) {
        // Every read comes through here, so this one comparison keeps all of them within the
        // stream, whatever length was claimed.
        if (count > rest.size()) throw FormatError("the stream is cut short");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    // Copied because the bytes may lie at any alignment. They are taken in the order of the host,
    // which must be little-endian like the format. An enum read this way can hold a value that has
    // no enumerator, so its users need a default case or a range check.
    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// The length comes first, in up to five bytes of seven bits each.
    std::string TakeString() {
        std::size_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            const auto byte = Take<std::uint8_t>();
            // The lowest seven bits come first: the bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 +
            // 256 = 300. A clear top bit marks the last byte.
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return std::string(TakeBytes(length));
        }
        throw FormatError("malformed string length");
    }

    /// Counts slots against the stream's limit before anything is allocated for them.
    std::size_t Claim(std::size_t slots) {
        if (slots > slotsLeft) throw FormatError("too many values");
        slotsLeft -= slots;
        return slots;
    }

    // Read as unsigned, so a count of -1 becomes 4,294,967,295 and is refused by `Claim`.
    std::size_t TakeCount() { return Claim(Take<std::uint32_t>()); }

    /// Classes are told apart by name alone, so the library records in between are passed over.
    RecordType NextRecord() {
        while (true) {
            const auto type = Take<RecordType>();
            if (type != RecordType::BinaryLibrary) return type;
            Take<std::int32_t>();
            TakeString();
        }
    }

    // Types that no record uses must still be consumed at their exact width, or the next read
    // would start in the wrong place. The `Skipped` left in their slot makes decoding fail only if
    // a field asks for it.
    Slot ReadPrimitive(PrimitiveType type) {
        using enum PrimitiveType;
        switch (type) {
            case Boolean: return Take<std::uint8_t>() != 0;
            case Int32: return Take<std::int32_t>();
            case Single: return Take<float>();
            case Double: return Take<double>();
            case Byte:
            case SByte: TakeBytes(1); break;
            case Int16:
            case UInt16: TakeBytes(2); break;
            case UInt32: TakeBytes(4); break;
            case Int64:
            case UInt64:
            case TimeSpan:
            case DateTime: TakeBytes(8); break;
            case Decimal: TakeString(); break;
            // The leading ones of the first byte give the length of the sequence: 0xE2 has three,
            // so two more bytes follow. An ASCII byte has none, and raising that to 1 keeps the
            // result from becoming -1.
            case Char: TakeBytes(std::max(std::countl_one(Take<std::uint8_t>()), 1) - 1); break;  // One UTF-8 sequence.
            default: throw FormatError("unknown primitive type");
        }
        return Skipped();
    }

    void ReadTypeDetails(SlotType& type) {
        using enum BinaryType;
        // The kind comes straight from a byte, and later code compares it only with the kinds it
        // knows.
        if (type.kind > PrimitiveArray) throw FormatError("unknown member type");
        if (type.kind == Primitive || type.kind == PrimitiveArray) type.primitive = Take<PrimitiveType>();
        if (type.kind == SystemClass || type.kind == Class) type.className = TakeString();
        if (type.kind == Class) Take<std::int32_t>();  // Its library.
    }

    std::shared_ptr<const ClassLayout> ReadLayout(ObjectId id, bool isSystem) {
        auto layout = std::make_shared<ClassLayout>(ClassLayout{.name = TakeString(), .isSystem = isSystem});
        // Three passes, because the stream holds all names first, then all kinds, then the details
        // of those kinds that have any.
        for (std::size_t count = TakeCount(); count > 0; --count) layout->members.push_back({TakeString()});
        for (auto& member : layout->members) member.type.kind = Take<BinaryType>();
        for (auto& member : layout->members) ReadTypeDetails(member.type);
        if (!isSystem) Take<std::int32_t>();  // Its library.
        // Filed under the id of the object that brought the layout, before that object's members
        // are read, so that an object nested in it can already name the class by this id.
        return layouts[id] = layout;
    }

    std::shared_ptr<const ClassLayout> EarlierLayout() {
        const auto found = layouts.find(Take<ObjectId>());
        if (found == layouts.end()) throw FormatError("an object's class is missing");
        return found->second;
    }

    /// Appends the next slot, or a whole run of nulls, to `slots`, which has room for `size`.
    void ReadSlots(const SlotType& type, std::vector<Slot>& slots, std::size_t size, int depth) {
        // A member declared as primitive is a bare value without a record type in front; anything
        // else starts with a record that tells what follows.
        if (type.kind == BinaryType::Primitive) return slots.push_back(ReadPrimitive(type.primitive));
        std::size_t nulls = 1;
        switch (const RecordType record = NextRecord()) {
            case RecordType::MemberPrimitiveTyped: return slots.push_back(ReadPrimitive(Take<PrimitiveType>()));
            case RecordType::MemberReference: slots.emplace_back(Reference{Take<ObjectId>()}); return;
            case RecordType::ObjectNull: break;
            case RecordType::ObjectNullMultiple256: nulls = Take<std::uint8_t>(); break;
            case RecordType::ObjectNullMultiple: nulls = Take<std::uint32_t>(); break;
            // An object written in place is filed in the table like any other, so the slot looks
            // the same as one that held a reference.
            default: slots.emplace_back(ReadObject(record, depth + 1)); return;
        }
        // Both callers loop only while `slots` is shorter than `size`, so the subtraction cannot
        // wrap. With 2 of 5 slots filled, a run of 3 fits and a run of 4 throws.
        if (nulls > size - slots.size()) throw FormatError("too many nulls");
        // New slots start as null, the first alternative of the variant.
        slots.resize(slots.size() + nulls);
    }

    Instance ReadInstance(std::shared_ptr<const ClassLayout> layout, int depth) {
        std::vector<Slot> members;
        // Claimed for each object and not just once for the class, since a later object can reuse
        // a layout and fill all its members with one short run of nulls.
        const std::size_t size = Claim(layout->members.size());
        members.reserve(size);
        while (members.size() < size) ReadSlots(layout->members[members.size()].type, members, size, depth);
        return {std::move(layout), std::move(members)};
    }

    Array ReadArray(RecordType record, int depth) {
        // The shape is read before the rank, which must be 1. Shapes past `Jagged` are refused, as
        // nothing here reads the lower bounds that they carry.
        if (record == RecordType::BinaryArray && (Take<ArrayShape>() > ArrayShape::Jagged || Take<std::int32_t>() != 1))
            throw FormatError("unsupported array shape");
        const std::size_t size = TakeCount();
        Array array;
        // Only a `BinaryArray` states the kind of its elements, so a byte is taken in that case
        // alone; the other records imply it.
        array.elementType.kind = record == RecordType::BinaryArray            ? Take<BinaryType>()
                                 : record == RecordType::ArraySinglePrimitive ? BinaryType::Primitive
                                 : record == RecordType::ArraySingleString    ? BinaryType::String
                                                                              : BinaryType::Object;
        ReadTypeDetails(array.elementType);
        array.elements.reserve(size);
        while (array.elements.size() < size) ReadSlots(array.elementType, array.elements, size, depth);
        return array;
    }

    Object ReadContent(RecordType record, ObjectId id, int depth) {
        using enum RecordType;
        // `id` matters only to the two records that bring a layout, which is filed under it.
        // Records that are no objects, such as a null at the top level, end in the default case.
        switch (record) {
            case BinaryObjectString: return TakeString();
            case ClassWithId: return ReadInstance(EarlierLayout(), depth);
            case ClassWithMembersAndTypes: return ReadInstance(ReadLayout(id, false), depth);
            case SystemClassWithMembersAndTypes: return ReadInstance(ReadLayout(id, true), depth);
            case BinaryArray:
            case ArraySinglePrimitive:
            case ArraySingleObject:
            case ArraySingleString: return ReadArray(record, depth);
            default: throw FormatError(fmt::format("unexpected record of type {}", static_cast<int>(record)));
        }
    }

    Reference ReadObject(RecordType record, int depth) {
        // Depth 0 is the top level, so 33 objects can lie within one another before this stops the
        // recursion and spares the stack.
        if (depth > kMaxDepth) throw FormatError("objects are nested too deeply");
        Claim(1);
        const auto id = Take<ObjectId>();
        // The content is read in full before the object is inserted, so nested objects enter the
        // table ahead of the one around them, and a repeated id is noticed only then.
        if (!document.objects.emplace(id, ReadContent(record, id, depth)).second)
            throw FormatError("two objects share an id");
        return {id};
    }

    std::string_view rest;
    std::size_t slotsLeft = kMaxValues;
    std::unordered_map<ObjectId, std::shared_ptr<const ClassLayout>> layouts;
    Document document;
};

}  // namespace

Document ReadDocument(std::string_view bytes) {
    if (bytes.size() > kMaxStreamBytes) throw FormatError("the stream is too long");
    return Reader(bytes).Read();
}

}  // namespace vf::nrbf
