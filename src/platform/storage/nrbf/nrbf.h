#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/reflect/type.h"
#include "platform/storage/nrbf/document.h"

// Stores described records as MS-NRBF streams. docs/save.md has the layout.
namespace vf::nrbf {

/// The stream of `record`, whose type is `type`. `library` is the name under which its classes are filed.
std::string Encode(const Type& type, const void* record, std::string_view library);

/// Overwrites every stored field of `record`, matching members by name. A member that the stream lacks, or holds as
/// null, becomes zero, false, empty or none rather than its default; the result names those of the root record.
/// Throws a `FormatError` for a damaged stream, and for an object of another type than its field's.
std::set<std::string> Decode(const Type& type, void* record, std::string_view bytes);

}  // namespace vf::nrbf
