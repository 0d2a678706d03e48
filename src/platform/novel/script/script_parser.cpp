/*
 * Turns the text of a story script into a list of statements, reading one line at a time and
 * choosing by its first character. Blocks are resolved to statement positions as they close, while
 * labels are kept by name and checked at the end, since a jump may come before its label. A text
 * waits for its Japanese line before anything else may follow. Problems are thrown as
 * std::invalid_argument from wherever they are found, and Run adds the file and line.
 */
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/novel/script/script.h"
#include "platform/reflect/value.h"

namespace vf {
namespace {

void Require(bool condition, std::string_view problem) {
    if (!condition) throw std::invalid_argument(std::string(problem));
}

std::string Name(std::string_view text) {
    Require(!text.empty() && NameLength(text) == text.size(), fmt::format("'{}' is not a name", text));
    return std::string(text);
}

/// What lies before and after the first `separator`, trimmed. Without one, everything lies before it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    return {Trim(text.substr(0, at)), at == text.npos ? "" : Trim(text.substr(at + separator.size()))};
}

// A quoted value runs to the next quote and may hold spaces; a bare one ends at the first space.
// From "at:50 look:left", once "at:" is gone, this returns "50" and leaves "look:left".
std::string TakeValue(std::string_view& rest) {
    const bool quoted = rest.starts_with('"');
    if (quoted) rest.remove_prefix(1);
    const size_t end = rest.find(quoted ? '"' : ' ');
    Require(!quoted || end != rest.npos, "a quoted text is not closed");
    std::string value(rest.substr(0, end));
    rest = end == rest.npos ? "" : Trim(rest.substr(end + 1));
    return value;
}

// In "guard.happy at:50", the name "guard" is followed by a dot and not a colon, so "guard.happy"
// is the bare value; "at" then becomes a parameter with the value "50".
CommandCall ParseCall(std::string_view name, std::string_view rest) {
    CommandCall call{Name(name)};
    for (bool first = true; !rest.empty(); first = false) {
        const std::string parameter(rest.substr(0, NameLength(rest)));
        if (rest.substr(parameter.size()).starts_with(':')) {
            rest.remove_prefix(parameter.size() + 1);
            call.parameters[Name(parameter)] = TakeValue(rest);
        } else {
            Require(first, "only the first argument may lack a name");
            call.value = TakeValue(rest);
        }
    }
    return call;
}

// Good for one Run, which moves the finished script out and leaves the other state as it was.
class Parser {
public:
    Script Run(std::string_view source, const std::string& file) {
        script.file = file;
        try {
            for (const std::string_view text : Split(source, '\n')) {
                ++line;
                if (!Trim(text).empty() && !Trim(text).starts_with(';')) ReadLine(Trim(text));
            }
            Finish();
        } catch (const std::invalid_argument& problem) {
            // `line` is a member so that it still tells here where reading stopped; Finish sets it
            // back to an earlier line when the cause lies there.
            throw LoadError(fmt::format("{}:{}: {}", file, line, problem.what()));
        }
        return std::move(script);
    }

private:
    // Expects trimmed text that is not empty. The order of the tests matters: a '|' line must come
    // before the check that it satisfies, and ">>" before ">". Options that follow one another
    // share a choice, which other lines end, except for '|' lines.
    void ReadLine(std::string_view text) {
        const std::string_view rest = Trim(text.substr(1));
        if (text[0] == '|') return ReadTranslation(rest);
        RequireTranslated();
        if (text[0] == '*') return ReadOption(rest);
        inChoice = false;
        if (text[0] == '#') return ReadLabel(rest);
        if (text[0] == '@') return ReadCommand(rest);
        if (text.starts_with(">>")) return AddSay({.fullScreen = true}, Trim(text.substr(2)));
        if (text[0] == '>') return AddSay({}, rest);

        // "guard.happy: Wait: listen" gives the speaker "guard", the expression "happy" and the
        // words "Wait: listen", as only the first colon divides.
        const auto [author, words] = Cut(text, ":");
        const auto [speaker, expression] = Cut(author, ".");
        AddSay({Name(speaker), expression.empty() ? "" : Name(expression)}, words);
    }

    void ReadLabel(std::string_view name) {
        Require(blocks.empty(), "a label cannot stand inside @if");
        // The label marks the statement that comes next. At the end of a script this is one past
        // the last statement.
        Require(script.labels.emplace(Name(name), script.statements.size()).second, "this label exists already");
    }

    void ReadOption(std::string_view text) {
        // Searching from the back lets the option's own text contain an arrow.
        const size_t arrow = text.rfind("->");
        Require(arrow != text.npos, "an option ends with '-> Label'");
        // Only the first option of a run adds a statement. The later ones can rely on the last
        // statement being their choice, since whatever else adds one clears `inChoice` first.
        if (!std::exchange(inChoice, true)) Add(Statement::Choice{});
        auto& option = std::get<Statement::Choice>(script.statements.back().action).options.emplace_back();
        option.label = Mention(Trim(text.substr(arrow + 2)));
        Begin(option.text, Trim(text.substr(0, arrow)));
    }

    void ReadCommand(std::string_view text) {
        const auto [name, rest] = Cut(text, " ");
        if (name == "if" || name == "else" || name == "end") return ReadBlock(name, rest);
        // Handled here and not in ParseAction, because the prompt needs a translation and Begin
        // must point at the text in its final place.
        if (name == "input") {
            const auto [variable, prompt] = Cut(rest, " ");
            return Begin(Add(Statement::Input{Name(variable)}).prompt, prompt);
        }
        script.statements.push_back({ParseAction(name, rest), line});
    }

    Statement::Action ParseAction(std::string_view name, std::string_view rest) {
        if (name == "goto") return Statement::Goto{Mention(rest)};
        if (name == "return") return Statement::Return{};
        if (name == "stop") return Statement::Stop{};
        if (name == "waitUI") return Statement::AwaitUI{Name(rest)};
        if (name == "set") {
            const auto [variable, value] = Cut(rest, "=");
            return Statement::Assign{Name(variable), Expression(value)};
        }
        if (name == "call") {
            const auto [first, label] = Cut(rest, ".");
            // A lone label belongs to this script and is checked in Finish. With "other.Start" the
            // label lies in another script, so only its form is checked.
            return label.empty() ? Statement::Call{"", Mention(first)}
                                 : Statement::Call{std::string(first), Name(label)};
        }
        if (name == "wait") {
            Require(ParseFloat(rest).has_value(), "@wait needs a number of seconds");
            return Statement::Pause{*ParseFloat(rest)};
        }
        // Other names become command calls; whether a handler exists for them is not looked at
        // here.
        return ParseCall(name, rest);
    }

    // With @if at position 4, one statement, @else at 6, one statement and then @end, the @if's
    // branch goes to 7 and the @else's to 8. The @else's branch has no condition, so the first
    // part, on reaching it, skips the second.
    void ReadBlock(std::string_view word, std::string_view condition) {
        if (word == "if") return OpenBlock({Expression(condition)});
        Require(!blocks.empty() && condition.empty(), fmt::format("@{} stands alone, after an @if", word));
        const size_t opening = blocks.back();
        blocks.pop_back();
        if (word == "else") {
            // A branch without a condition was opened by an @else, so a second one is refused.
            Require(BranchAt(opening).unless.has_value(), "a block has only one @else");
            OpenBlock({});
        }
        // Set after OpenBlock, so that a failed @if lands behind the @else's branch and not on it.
        BranchAt(opening).target = script.statements.size();
    }

    void OpenBlock(Statement::Branch branch) {
        // Kept as a position, since references into `statements` do not survive its growth.
        blocks.push_back(script.statements.size());
        Add(std::move(branch));
    }

    Statement::Branch& BranchAt(size_t index) { return std::get<Statement::Branch>(script.statements[index].action); }

    // The reference holds until the next statement is added.
    template <class T>
    T& Add(T action) {
        return std::get<T>(script.statements.emplace_back(Statement{std::move(action), line}).action);
    }

    void AddSay(Statement::Say say, std::string_view text) { Begin(Add(std::move(say)).text, text); }

    // Remembers where the Japanese belongs. The pointer stays good because RequireTranslated stops
    // new statements and options until it is cleared.
    void Begin(ScriptText& text, std::string_view english) {
        Require(!english.empty(), "the text is missing");
        text.english = english;
        untranslated = &text;
    }

    void ReadTranslation(std::string_view japanese) {
        Require(untranslated && !japanese.empty(), "a '|' line gives the Japanese of the text above it");
        // Clearing the pointer makes a second '|' line for the same text an error.
        std::exchange(untranslated, nullptr)->japanese = japanese;
    }

    void RequireTranslated() const { Require(!untranslated, "expected the Japanese text, on a '|' line"); }

    // Notes the jump with its line for Finish, as the label may stand further down.
    std::string Mention(std::string_view label) { return mentions.emplace_back(Name(label), line).first; }

    void Finish() {
        RequireTranslated();
        // Points the error at the innermost block still open, instead of at the end of the file.
        if (!blocks.empty()) line = script.statements[blocks.back()].line;
        Require(blocks.empty(), "this block has no @end");
        for (const auto& [label, where] : mentions) {
            line = where;
            Require(script.labels.contains(label), fmt::format("there is no label '{}'", label));
        }
    }

    Script script;
    int line = 0;
    bool inChoice = false;
    /// In the last statement; nothing is added while it is set.
    ScriptText* untranslated = nullptr;
    /// The branches whose target is still to come.
    std::vector<size_t> blocks;
    /// The labels that are jumped to, with their lines.
    std::vector<std::pair<std::string, int>> mentions;
};

}  // namespace

Script Script::Parse(std::string_view source, const std::string& file) { return Parser().Run(source, file); }

// The line is parsed as a script of its own, so commands that lean on other lines are refused: @if
// for want of its @end, @goto for want of its label, and @input for want of its Japanese prompt.
Statement Script::ParseCommand(std::string_view line, const std::string& file) {
    if (line.starts_with('@')) line.remove_prefix(1);
    return Parse(fmt::format("@{}", line), file).statements.at(0);
}

}  // namespace vf
