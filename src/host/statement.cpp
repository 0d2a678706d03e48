/*
 * Recognizes the SQL texts that the game sends and takes out their values; the text itself is
 * never run. MatchStatement tries an endpoint's shapes in turn. For each, Match walks the pattern
 * and the text side by side: fixed parts must agree byte for byte, and a {name} reads a value of
 * the kind and bounds that kSlots gives for it. The Take functions share one view of the text,
 * which shrinks as they read.
 */
#include "host/statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace vf::host {
namespace {

/// A text that the game sends, with {name} in place of each value.
struct Shape {
    Endpoint endpoint;
    Action action;
    std::string_view pattern;
};

// An INSERT and an UPDATE of a table lead to one action, since the store's query covers both.
// Shapes of one endpoint differ before their first value, so their order does not matter.
constexpr Shape kShapes[] = {
    {Endpoint::MainBoard, Action::ReadMainBoard,
     "SELECT name, title, score, overflow, tp, grade FROM QMtest WHERE stage={stage} AND difficulty={difficulty} "
     "ORDER BY score DESC LIMIT {limit}"},
    {Endpoint::ArcadeBoard, Action::ReadArcadeBoard,
     "SELECT name, score, grade, style FROM BXtest WHERE stage={stage} AND difficulty={difficulty} "
     "ORDER BY score DESC LIMIT {limit}"},
    {Endpoint::ScoreWrite, Action::StoreMainScore,
     "INSERT INTO QMtest(id, name, title, score, overflow, tp, grade, stage, difficulty) "
     "VALUES({id}, {name}, {title}, {score}, {overflow}, {tp}, {grade}, {stage}, {difficulty})"},
    {Endpoint::ScoreWrite, Action::StoreMainScore,
     "UPDATE QMtest SET name={name}, title={title}, score={score}, overflow={overflow}, tp={tp}, grade={grade} "
     "WHERE id={id} AND stage={stage} AND difficulty={difficulty}"},
    {Endpoint::ScoreWrite, Action::StoreArcadeScore,
     "INSERT INTO BXtest(id, name, score, style, grade, stage, difficulty) "
     "VALUES({id}, {name}, {score}, {style}, {grade}, {stage}, {difficulty})"},
    {Endpoint::ScoreWrite, Action::StoreArcadeScore,
     "UPDATE BXtest SET name={name}, score={score}, style={style}, grade={grade} "
     "WHERE id={id} AND stage={stage} AND difficulty={difficulty}"},
    {Endpoint::CloudSave, Action::StoreCloudCopy, "INSERT INTO savetest(id, save) VALUES({id}, {save})"},
    {Endpoint::CloudSave, Action::StoreCloudCopy, "UPDATE savetest SET save={save} WHERE id={id}"},
    {Endpoint::CloudLoad, Action::ReadCloudCopy, "SELECT * FROM savetest WHERE id={id} LIMIT 1"},
};

enum class Kind { Text, Integer, Number };

/// The bounds are those of an integer's value or of a text's length.
struct Slot {
    Kind kind;
    // Integers are read as 64 bits and then held to this range, so 2147483648 parses but is
    // refused.
    int64_t least = INT32_MIN;
    int64_t most = INT32_MAX;
};

// A limit may not be negative: SQLite takes that as no limit, and the cap in Store::ReadBoard
// would let it through.
const std::map<std::string_view, Slot> kSlots = {
    {"id", {Kind::Text, 1, 128}},
    {"name", {Kind::Text, 0, 255}},
    {"title", {Kind::Text, 0, 255}},
    {"stage", {Kind::Text, 0, 128}},
    {"save", {Kind::Text, 0, kMaxCloudCopyBytes}},
    {"score", {Kind::Integer}},
    {"grade", {Kind::Integer}},
    {"style", {Kind::Integer}},
    {"difficulty", {Kind::Integer, 0, 9}},
    {"limit", {Kind::Integer, 0}},
    {"overflow", {Kind::Number}},
    {"tp", {Kind::Number}},
};

// Each Take function removes what it has read from the front of `text`.

bool Take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

/// An ASCII string literal, within which quotes and backslashes are doubled.
std::optional<std::string> TakeText(std::string_view& text) {
    if (!Take(text, "'")) return std::nullopt;
    std::string value;
    while (!text.empty()) {
        const char next = text.front();
        text.remove_prefix(1);
        // A quote ends the literal unless a second one follows: 'it''s' gives it's. A lone
        // backslash or a byte above 127 refuses the text.
        if (next == '\'' && !Take(text, "'")) return value;
        if ((next == '\\' && !Take(text, "\\")) || (next & 0x80) != 0) break;
        value += next;
    }
    return std::nullopt;
}

template <typename Number>
std::optional<Number> TakeNumber(std::string_view& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // A number out of range is an error already, but "inf" and "nan" parse as doubles and need the
    // second test.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(end - text.begin());
    return value;
}

std::optional<SqlValue> TakeValue(std::string_view& text, const Slot& slot) {
    const auto fits = [&](int64_t measure) { return measure >= slot.least && measure <= slot.most; };
    switch (slot.kind) {
        case Kind::Text:
            // The length is that of the unescaped value: 'a''b' counts as 3.
            if (auto value = TakeText(text); value && fits(std::ssize(*value))) return std::move(*value);
            break;
        case Kind::Integer:
            if (const auto value = TakeNumber<int64_t>(text); value && fits(*value)) return *value;
            break;
        case Kind::Number:
            if (const auto value = TakeNumber<double>(text)) return *value;
            break;
    }
    return std::nullopt;
}

std::string_view TakeUpTo(std::string_view& text, char delimiter) {
    const std::string_view piece = text.substr(0, text.find(delimiter));
    // Drops the delimiter too. When there is none, the piece is the whole text, and the minimum
    // keeps the cut within it.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::optional<Statement> Match(const Shape& shape, std::string_view text) {
    Statement statement{shape.action};
    for (std::string_view pattern = shape.pattern; !pattern.empty();) {
        if (!Take(text, TakeUpTo(pattern, '{'))) return std::nullopt;
        // A pattern that ends in fixed text, such as the ")" of an INSERT, has no further value to
        // read.
        if (pattern.empty()) break;
        const std::string_view name = TakeUpTo(pattern, '}');
        auto value = TakeValue(text, kSlots.at(name));
        if (!value) return std::nullopt;
        // The key is a view into the pattern, a literal, so it outlives the client's text.
        statement.values.emplace(name, std::move(*value));
    }
    // Anything after the shape refuses the whole text: "LIMIT 10" matches, "LIMIT 10;" does not.
    if (!text.empty()) return std::nullopt;
    return statement;
}

}  // namespace

std::optional<Statement> MatchStatement(Endpoint endpoint, std::string_view text) {
    for (const Shape& shape : kShapes) {
        if (shape.endpoint != endpoint) continue;
        // Match shortens its own copy of the view, so a failed shape leaves the text whole for the
        // next.
        if (auto statement = Match(shape, text)) return statement;
    }
    return std::nullopt;
}

}  // namespace vf::host
