/*
 * Parses each input as a story script and visits its statements in list order without following
 * jumps, so those that a branch would skip are evaluated too. Assignments build up in one set of
 * variables that later statements read.
 */
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/novel/script/script.h"
#include "platform/novel/variables.h"
#include "platform/reflect/value.h"

namespace vf {
namespace {

/// Whatever parses can be evaluated, and leads only to places that exist.
void Check(const Script& script) {
    StoryVariables variables;
    for (const Statement& statement : script.statements) {
        if (const auto* assign = std::get_if<Statement::Assign>(&statement.action)) {
            variables.Set(assign->variable, assign->value.Evaluate(variables));
        } else if (const auto* say = std::get_if<Statement::Say>(&statement.action)) {
            if (say->text.japanese.empty()) std::abort();
            variables.Substitute(say->text.english);
        } else if (const auto* branch = std::get_if<Statement::Branch>(&statement.action)) {
            // A target equal to the number of statements is allowed: it lies one past the last
            // index, at the script's end.
            if (branch->target == 0 || branch->target > script.statements.size()) std::abort();
            // The answer is not needed; the condition only has to be evaluated without failing.
            if (branch->unless) branch->unless->Holds(variables);
        } else if (const auto* jump = std::get_if<Statement::Goto>(&statement.action)) {
            if (!script.labels.contains(jump->label)) std::abort();
        }
    }
}

}  // namespace
}  // namespace vf

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        vf::Check(vf::Script::Parse({reinterpret_cast<const char*>(data), size}, "fuzz.story"));
    } catch (const vf::LoadError&) {
        // The one way for a script to be refused.
    }
    return 0;
}
