/*
 * Matches buttons to `selected` by their position in the list, counted from 0.
 */
#include "menus/options/choice.h"

#include <iterator>

#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace vf {

void ShowChoice(std::initializer_list<Ref<Object>> choices, int selected) {
    // A selection outside the row leaves the plates' colours as they are; just the buttons are
    // made pressable.
    const bool valid = selected >= 0 && selected < std::ssize(choices);
    for (int index = 0; const Ref<Object>& choice : choices) {
        const bool taken = index++ == selected;
        choice->Get<Button>()->interactable = !taken;
        if (valid) choice->Get<Image>()->color = kWhite.WithAlpha(taken ? 1 : 0);
    }
}

}  // namespace vf
