/*
 * Writes a `Value` as compact JSON, without spaces or line breaks between its parts. `ToJson`
 * starts one string, and `Add` appends to it while calling itself for the items of lists and maps.
 * Keys and text share `AddText`, so both are escaped alike.
 */
#include "platform/reflect/json.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/base/numbers.h"

namespace vf {
namespace {

void AddText(std::string& json, std::string_view text) {
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            json += fmt::format("\\u{:04x}", c);
        } else {
            json += c;
        }
    }
    json += '"';
}

void Add(std::string& json, const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: json += "null"; break;
        case Value::Kind::Bool: json += value.AsBool() ? "true" : "false"; break;
        case Value::Kind::Number:
            json += std::isfinite(value.AsNumber()) ? ShortestText(value.AsNumber()) : "null";
            break;
        case Value::Kind::Text: AddText(json, value.AsText()); break;
        case Value::Kind::List:
            json += '[';
            for (const Value& item : value.AsList()) {
                // The first item is known by its address, so `[1,2]` gets a comma before the 2
                // alone.
                if (&item != value.AsList().data()) json += ',';
                Add(json, item);
            }
            json += ']';
            break;
        case Value::Kind::Map:
            json += '{';
            for (const Value::Entry& entry : value.AsMap()) {
                if (&entry != value.AsMap().data()) json += ',';
                AddText(json, entry.key);
                json += ':';
                Add(json, entry.value);
            }
            json += '}';
    }
}

}  // namespace

std::string ToJson(const Value& value) {
    std::string json;
    Add(json, value);
    return json;
}

}  // namespace vf
