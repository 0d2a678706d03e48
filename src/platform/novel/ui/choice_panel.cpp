/*
 * Shows one button for each option and waits in Ask until a click has stored its index in `taken`.
 */
#include "platform/novel/ui/choice_panel.h"

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/button.h"

namespace vf {

void ChoicePanel::Describe(Schema<ChoicePanel>& s) {
    s.Base<NovelUI>();
    s.Field("option", &ChoicePanel::option);
    s.Field("list", &ChoicePanel::list);
    s.Field("spacing", &ChoicePanel::spacing);
}

Task<size_t> ChoicePanel::Ask(std::vector<std::string> options) {
    // An answer left from the last Ask would end the wait below at once.
    taken.reset();
    list->DestroyChildren();
    for (size_t i = 0; i < options.size(); ++i) {
        Object& button = option.Instantiate(list);
        button.name = "Option" + std::to_string(i + 1);
        // The last option sits at 0 and earlier ones above it: three options get 2, 1 and 0 times
        // `spacing`.
        button.SetLocalPosition(Vec2(0, spacing * static_cast<float>(options.size() - 1 - i)));
        button.GetInChildren<Label>()->SetText(options[i]);
        button.Get<Button>()->onClick.Listen(this, [this, i] { taken = i; });
    }
    SetVisible(true);
    co_await Until([this] { return taken.has_value(); });
    SetVisible(false);
    co_return *taken;
}

}  // namespace vf
