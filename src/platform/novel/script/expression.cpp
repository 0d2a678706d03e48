/*
 * Parses a flat expression into operands and the operators between them, and evaluates it against
 * the story's variables. Parsing eats the source from the front, one operand or operator at a
 * time, and trims what is left. Evaluation reads the variables afresh and folds neighbouring
 * operands together, the tightest level first. Values travel between steps as text, and are turned
 * into integers where an operator needs them.
 */
#include "platform/novel/script/expression.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/novel/variables.h"

namespace vf {

struct Expression::Operator {
    std::string_view symbol;
    int level;  ///< The lower, the tighter it binds.
    int64_t (*apply)(int64_t, int64_t);
};

namespace {

using Operand = Expression::Operand;
using Operator = Expression::Operator;

// One more than the highest level in kOperators. An operator on a level beyond this would be left
// unapplied by Evaluate.
constexpr int kLevels = 4;

/// A symbol comes before any other that it starts with.
constexpr Operator kOperators[] = {
    {"+", 0, [](int64_t a, int64_t b) { return a + b; }},
    {"-", 0, [](int64_t a, int64_t b) { return a - b; }},
    {"==", 1, [](int64_t a, int64_t b) -> int64_t { return a == b; }},
    {"!=", 1, [](int64_t a, int64_t b) -> int64_t { return a != b; }},
    {"<=", 1, [](int64_t a, int64_t b) -> int64_t { return a <= b; }},
    {">=", 1, [](int64_t a, int64_t b) -> int64_t { return a >= b; }},
    {"<", 1, [](int64_t a, int64_t b) -> int64_t { return a < b; }},
    {">", 1, [](int64_t a, int64_t b) -> int64_t { return a > b; }},
    {"and", 2, [](int64_t a, int64_t b) -> int64_t { return a != 0 && b != 0; }},
    {"or", 3, [](int64_t a, int64_t b) -> int64_t { return a != 0 || b != 0; }},
};

// Text that is no integer counts as 0, and so does empty text.
int NumberIn(std::string_view text) { return ParseInt(text).value_or(0); }

// Cuts `length` characters off the front and drops the blanks that follow, so the next token
// starts at once. `length` must not exceed the size of `rest`. The result points into the source
// text.
std::string_view Take(std::string_view& rest, size_t length) {
    const std::string_view taken = rest.substr(0, length);
    rest = Trim(rest.substr(length));
    return taken;
}

Operand TakeOperand(std::string_view& rest) {
    if (rest.starts_with('"')) {
        const size_t close = rest.find('"', 1);
        if (close == rest.npos) throw std::invalid_argument("a quoted text is not closed");
        // For "hi" in its quotes, `close` is 3: four characters are taken, and the two from
        // position 1 are kept.
        return {Operand::Kind::Quoted, std::string(Take(rest, close + 1).substr(1, close - 1))};
    }
    // A minus sign belongs to the operand only where an operand is expected, so "5 - -3" reads as
    // 5, minus, -3. Before a variable it is refused, since the word then does not start with a
    // letter.
    const size_t sign = rest.starts_with('-') ? 1 : 0;
    const std::string word(Take(rest, sign + NameLength(rest.substr(sign))));
    if (ParseInt(word)) return {Operand::Kind::Number, word};
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0])))
        throw std::invalid_argument("expected a number, a quoted text or a variable");
    return {Operand::Kind::Variable, word};
}

const Operator* TakeOperator(std::string_view& rest) {
    const std::string_view word = rest.substr(0, NameLength(rest));
    for (const Operator& candidate : kOperators) {
        // Word operators must match the whole word, so "order" is not read as "or". Symbols need
        // only match the start, which lets "a<5" do without spaces.
        if (word.empty() ? !rest.starts_with(candidate.symbol) : word != candidate.symbol) continue;
        Take(rest, candidate.symbol.size());
        return &candidate;
    }
    throw std::invalid_argument("expected an operator before '" + std::string(rest) + "'");
}

// One quoted side is enough to make == and != compare as text. The comparison gives 0 for equal
// texts, so applying the operator to it and 0 yields the right answer. In other cases both sides
// are read as integers.
Operand Apply(const Operator& operation, const Operand& left, const Operand& right) {
    const bool quoted = left.kind == Operand::Kind::Quoted || right.kind == Operand::Kind::Quoted;
    const bool asText = quoted && (operation.symbol == "==" || operation.symbol == "!=");
    const int64_t result = asText ? operation.apply(left.text.compare(right.text), 0)
                                  : operation.apply(NumberIn(left.text), NumberIn(right.text));
    return {Operand::Kind::Number, std::to_string(result)};
}

}  // namespace

size_t NameLength(std::string_view text) {
    return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

// Keeps one operator fewer than operands, which Evaluate relies on. Empty text throws, since the
// first operand is required.
Expression::Expression(std::string_view source) {
    source = Trim(source);
    operands.push_back(TakeOperand(source));
    while (!source.empty()) {
        operators.push_back(TakeOperator(source));
        operands.push_back(TakeOperand(source));
    }
}

std::string Expression::Evaluate(const StoryVariables& variables) const {
    // The folding below uses up these copies, so the expression itself can be evaluated again.
    std::vector<Operand> values = operands;
    std::vector<const Operator*> pending = operators;
    for (Operand& value : values)
        if (value.kind == Operand::Kind::Variable) value.text = variables.Text(value.text);

    // With gold at 7 and seen at 1, "gold + 5 >= 10 and seen" goes to "12 >= 10 and 1", then "1
    // and 1", then 1.
    for (int level = 0; level < kLevels; ++level) {
        for (ptrdiff_t i = 0; i < std::ssize(pending);) {
            if (pending[i]->level != level) {
                ++i;
                continue;
            }
            // The result replaces both operands and `i` stays put, so equal levels run from left
            // to right: "9 - 3 - 2" becomes "6 - 2", then 4.
            values[i] = Apply(*pending[i], values[i], values[i + 1]);
            values.erase(values.begin() + i + 1);
            pending.erase(pending.begin() + i);
        }
    }
    // Without operators this is the lone operand's text as it stands, so an expression can also
    // yield words.
    return values.front().text;
}

// Text that is no integer, or a variable that holds such text, does not hold.
bool Expression::Holds(const StoryVariables& variables) const { return NumberIn(Evaluate(variables)) != 0; }

}  // namespace vf
