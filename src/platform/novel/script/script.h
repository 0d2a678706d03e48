#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/novel/script/expression.h"

namespace vf {

/// A text in both languages.
struct ScriptText {
    std::string english, japanese;

    const std::string& In(bool inJapanese) const { return inJapanese ? japanese : english; }
};

/// A command that the engine or the game has registered, with its arguments.
struct CommandCall {
    std::string name;
    std::string value;  ///< The bare argument; empty when there is none.
    OrderedMap<std::string, std::string> parameters;

    std::string Text(std::string_view parameter) const { return parameters.ValueOr(parameter, ""); }
    /// Nothing for a parameter that is not given. These throw when it is no such number.
    std::optional<int> Integer(std::string_view parameter) const;
    std::optional<float> Number(std::string_view parameter) const;
};

/// One step of a script.
struct Statement {
    struct Say {
        std::string speaker, expression;  ///< Both empty for narration and pages.
        bool fullScreen = false;
        ScriptText text;
    };
    struct Choice {
        struct Option {
            ScriptText text;
            std::string label;
        };
        std::vector<Option> options;
    };
    struct Input {
        std::string variable;
        ScriptText prompt;
    };
    struct Assign {
        std::string variable;
        Expression value;
    };
    /// Goes to the statement `target`, unless it has a condition that holds. `@if` and `@else` become these.
    struct Branch {
        std::optional<Expression> unless;
        size_t target = 0;
    };
    struct Goto {
        std::string label;
    };
    struct Call {
        std::string script;  ///< Empty for the caller's own.
        std::string label;
    };
    struct Return {};
    struct Stop {};
    struct Pause {
        float seconds;
    };
    struct AwaitUI {
        std::string name;
    };
    using Action =
        std::variant<Say, Choice, Input, Assign, Branch, Goto, Call, Return, Stop, Pause, AwaitUI, CommandCall>;

    Action action;
    int line = 0;
};

/// A parsed story script (docs/story_scripts.md).
struct Script {
    /// A script's name with this ending reads the same file in Japanese.
    static constexpr std::string_view kJapaneseSuffix = "_JP";

    /// Throws `LoadError` with `file` and the line.
    static Script Parse(std::string_view source, const std::string& file);
    /// Parses one command line, whose "@" is optional.
    static Statement ParseCommand(std::string_view line, const std::string& file);
    /// The packaged script of that name, with or without the Japanese suffix; null when there is none. Throws
    /// `LoadError` when it is malformed.
    static std::shared_ptr<const Script> Find(std::string_view name);

    static std::string_view WithoutSuffix(std::string_view name);

    std::string file;
    std::vector<Statement> statements;
    /// The position in `statements` that each label stands before.
    std::map<std::string, size_t, std::less<>> labels;
};

}  // namespace vf
