/*
 * Passes the story variables' set event on to an event of the scene, but only when the name equals
 * the chosen variable.
 */
#include "platform/novel/ui/variable_trigger.h"

#include "platform/novel/novel.h"
#include "platform/scene/describe.h"

namespace vf {

void VariableTrigger::Describe(Schema<VariableTrigger>& s) {
    s.Field("variable", &VariableTrigger::variable);
    s.Field("onSet", &VariableTrigger::onSet);
}

void VariableTrigger::OnWake() {
    Novel::Variables().onSet.Listen(this, [this](const std::string& name) {
        if (name == variable) onSet();
    });
}

}  // namespace vf
