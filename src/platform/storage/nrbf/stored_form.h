#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/type.h"
#include "platform/storage/nrbf/document.h"

// How described types map to the format's classes, for both directions.
namespace vf::nrbf {

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kHashTableClass = "System.Collections.Hashtable";

bool IsPlainArray(const Type& type);
bool IsHashTable(const Type& type);

/// Computed and static fields are not part of a stored record.
inline bool IsStored(const FieldInfo& field) { return field.address && !field.isStatic; }

/// Names the declared types of one library's members.
class TypeNames {
public:
    explicit TypeNames(std::string_view library) : library(library) {}

    /// Throws `std::logic_error` for a type that has no stored form.
    SlotType Of(const Type& type) const;
    SlotType ArrayOf(const Type& element) const;
    std::string PairOf(const Type& map) const;

private:
    std::string Name(const Type& type) const;
    std::string Argument(const Type& type) const;
    std::string Arguments(const Type& map) const;

    std::string_view library;
};

}  // namespace vf::nrbf
