#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vf {

class StoryVariables;

/// What follows `@if`, or the "=" of `@set`.
class Expression {
public:
    /// Throws `std::invalid_argument` when the text is no expression.
    explicit Expression(std::string_view source);

    std::string Evaluate(const StoryVariables& variables) const;
    bool Holds(const StoryVariables& variables) const;

    struct Operand {
        enum class Kind { Number, Quoted, Variable };
        Kind kind;
        std::string text;
    };
    struct Operator;

private:
    /// There are no brackets, so an expression is its operands with one operator between each two.
    std::vector<Operand> operands;
    std::vector<const Operator*> operators;
};

/// The length of the name, made of ASCII letters, digits and underscores, that `text` starts with.
size_t NameLength(std::string_view text);

}  // namespace vf
