#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

/// The published binary object-graph format MS-NRBF.
namespace vf::nrbf {

/// A stream that is damaged, exceeds a limit or does not hold what it should.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// The declared type of a member or of an array's elements.
struct SlotType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive{};  ///< For `Primitive` and `PrimitiveArray`.
    std::string className;      ///< For `SystemClass` and `Class`.
};

/// What the objects of one class have in common.
struct ClassLayout {
    struct Member {
        std::string name;
        SlotType type;
    };

    std::string name;
    bool isSystem = false;     ///< The class belongs to the format's own library, not to the document's.
    bool isValueType = false;  ///< Its objects are written where they are used. A stream does not tell.
    std::vector<Member> members;
};

using ObjectId = std::int32_t;

struct Reference {
    ObjectId id;
};

/// A primitive of a type that no record uses, which is read past.
struct Skipped {};

/// The content of a member or of an array element.
using Slot = std::variant<std::nullptr_t, bool, std::int32_t, float, double, Reference, Skipped>;

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Slot> members;
};

struct Array {
    SlotType elementType;
    std::vector<Slot> elements;
};

using Object = std::variant<std::string, Instance, Array>;

/// The objects of one stream, as inert data: reading a stream constructs nothing that it names.
struct Document {
    ObjectId root = 0;
    std::unordered_map<ObjectId, Object> objects;
};

/// Throws a `FormatError`. Time, memory and nesting are bounded whatever the stream claims.
Document ReadDocument(std::string_view bytes);

/// `library` names the library of every class that is not a system class.
std::string WriteDocument(const Document& document, std::string_view library);

}  // namespace vf::nrbf
