#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vf {

/// A fault in a scene, record or settings file. The message starts with the file and line where those are known.
class LoadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Untyped data on its way between a described field and YAML or a script. Scalars from YAML are all text, and are
/// converted when they are asked for. Each `As…` throws `LoadError` for a value of another shape; null reads as empty
/// text, an empty list or an empty map.
class Value {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    struct Entry;
    struct Origin {
        const char* file = nullptr;
        int line = 0;
    };

    // Out of line, because `Entry` is incomplete here.
    Value();
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    template <class T>
    requires std::is_arithmetic_v<T> Value(T scalar) : Value() {
        kind = std::same_as<T, bool> ? Kind::Bool : Kind::Number;
        number = static_cast<double>(scalar);
    }
    Value(std::string scalar);
    Value(const char* scalar) : Value(std::string(scalar)) {}
    static Value List();
    static Value List(std::vector<Value> items);
    static Value Map();

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const;
    int AsInt() const;
    std::string AsText() const;
    const std::vector<Value>& AsList() const;
    const std::vector<Entry>& AsMap() const;

    /// A map's entry: `Find` gives null for a missing key and `At` throws.
    const Value* Find(std::string_view key) const;
    const Value& At(std::string_view key) const;

    void Add(Value item);
    void Set(std::string_view key, Value value);

    /// Throws `LoadError` with this value's file and line.
    [[noreturn]] void Fail(std::string_view problem) const;

    Origin origin;

private:
    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;
};

struct Value::Entry {
    std::string key;
    Value value;
};

}  // namespace vf
