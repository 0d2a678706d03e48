#pragma once

#include <bit>
#include <cstdint>

namespace vf::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from streams as they are.");

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

/// The byte that opens each record of a stream.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// Of the shapes that a `BinaryArray` record can have, those with one dimension counted from 0.
enum class ArrayShape : std::uint8_t { Single, Jagged };

}  // namespace vf::nrbf
