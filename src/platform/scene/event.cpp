/*
 * Turns the text of a scene's event bindings into callables. Each binding is parsed and checked
 * when it is read, and keeps a `Member` that finds its component at each call.
 */
#include "platform/scene/event.h"

#include <optional>

#include "platform/base/strings.h"
#include "platform/scene/member.h"

namespace vf {
namespace {

using Binding = std::function<void(std::span<const Value>)>;

Binding ReadBinding(const Value& value, Object* holder) {
    const std::string text = value.AsText();
    const auto piece = [&](std::string_view part) {
        Value located = std::string(Trim(part));
        located.origin = value.origin;
        return located;
    };

    const size_t bracket = text.find('(');
    // Empty without brackets, and then the event's arguments are passed on. "Operation()" holds an
    // empty list instead, so it is called with none.
    std::optional<std::vector<Value>> fixed;
    if (bracket != text.npos) {
        if (!text.ends_with(')')) value.Fail("a ')' is missing (quote an operation that has several arguments)");
        const std::string inside = text.substr(bracket + 1, text.size() - bracket - 2);
        fixed.emplace();
        if (!inside.empty())
            for (const auto argument : Split(inside, ',')) fixed->push_back(piece(argument));
    }

    const Member member(piece(text.substr(0, bracket)), holder);
    // Called just for its failure, so that a wrong operation name is reported on reading, not when
    // the event fires.
    member.Operation();
    return [member, fixed](std::span<const Value> given) { member.Call(fixed ? *fixed : given); };
}

}  // namespace

std::vector<Binding> ReadBindings(const Value& value, Object* holder) {
    if (value.IsText()) return {ReadBinding(value, holder)};
    std::vector<Binding> bindings;
    for (const Value& item : value.AsList()) bindings.push_back(ReadBinding(item, holder));
    return bindings;
}

}  // namespace vf
