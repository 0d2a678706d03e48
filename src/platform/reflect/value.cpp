/*
 * Builds untyped values and converts them on request. `kind` tells which member counts; the `As`
 * accessors check it, some fall back on parsing `text`, and a mismatch goes to `Fail`, which
 * throws. A map's entries keep the order in which they were first set, and lookups scan them one
 * by one.
 */
#include "platform/reflect/value.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"

namespace vf {

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value::Value(std::string scalar) : kind(Kind::Text), text(std::move(scalar)) {}

Value Value::List() { return List({}); }

Value Value::List(std::vector<Value> items) {
    Value list;
    list.kind = Kind::List;
    list.items = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map.kind = Kind::Map;
    return map;
}

bool Value::AsBool() const {
    if (kind == Kind::Bool) return number != 0;
    // Numbers and null have no text, so they fail here too: 1 is not taken for true.
    if (text != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

double Value::AsNumber() const {
    if (kind == Kind::Number) return number;
    const auto parsed = ParseDouble(text);
    if (!parsed) Fail(IsText() ? fmt::format("expected a number, not '{}'", text) : "expected a number");
    return *parsed;
}

float Value::AsFloat() const { return static_cast<float>(AsNumber()); }

int Value::AsInt() const {
    const double exact = AsNumber();
    // 2.5 truncates to 2 and is refused, while 3.0 passes.
    if (TruncateToInt(exact) != exact) Fail("expected a whole number");
    return TruncateToInt(exact);
}

std::string Value::AsText() const {
    if (IsList() || IsMap()) Fail("expected text");
    // Without this line a bool would come out as its empty `text`.
    if (kind == Kind::Bool) return AsBool() ? "true" : "false";
    return kind == Kind::Number ? ShortestText(number) : text;
}

const std::vector<Value>& Value::AsList() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items;
}

const std::vector<Value::Entry>& Value::AsMap() const {
    // A script's empty table arrives as a list.
    if (!IsMap() && !IsNull() && !(IsList() && items.empty())) Fail("expected keys with values");
    return entries;
}

// The pointer leads into `entries`, so a later `Set` with a new key can invalidate it.
const Value* Value::Find(std::string_view key) const {
    for (const Entry& entry : entries)
        if (entry.key == key) return &entry.value;
    return nullptr;
}

const Value& Value::At(std::string_view key) const {
    const Value* found = Find(key);
    if (!found) Fail(fmt::format("'{}' is missing", key));
    return *found;
}

void Value::Add(Value item) {
    kind = Kind::List;
    items.push_back(std::move(item));
}

// A null value turns into a map with its first entry. A repeated key replaces the value where it
// stands, keeping its place in the order.
void Value::Set(std::string_view key, Value value) {
    kind = Kind::Map;
    for (Entry& entry : entries)
        if (entry.key == key) return void(entry.value = std::move(value));
    entries.push_back({std::string(key), std::move(value)});
}

void Value::Fail(std::string_view problem) const {
    // Without a file the problem stands alone; with one, a message reads like "content/a.yaml:3:
    // expected a list".
    throw LoadError(origin.file ? fmt::format("{}:{}: {}", origin.file, origin.line, problem) : std::string(problem));
}

}  // namespace vf
