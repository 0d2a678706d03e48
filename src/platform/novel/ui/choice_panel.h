#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/novel/ui/novel_ui.h"
#include "platform/scene/template.h"

namespace vf {

/// Offers the options of a choice as a column of buttons.
class ChoicePanel final : public NovelUI {
public:
    static void Describe(Schema<ChoicePanel>& s);

    /// Gives the position of the option that the player takes.
    Task<size_t> Ask(std::vector<std::string> options);

private:
    /// A `Button` with a `Label` below it. The copies are named "Option1", "Option2" and so on.
    Template option;
    /// The last option lies on this, so a long column grows away from the dialogue box.
    Ref<Object> list;
    float spacing = 80;
    std::optional<size_t> taken;
};

}  // namespace vf
