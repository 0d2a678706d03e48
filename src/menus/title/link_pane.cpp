/*
 * Gives each link a button only if it has something to open, then stacks the remaining buttons in
 * rows of two and makes room for them. The work happens once, on waking. Later steps rest on
 * earlier ones: hidden links must leave the list before it is counted, and the count decides both
 * the places and the growth.
 */
#include "menus/title/link_pane.h"

#include <iterator>

#include "menus/title/own_pages.h"
#include "platform/assets/product_settings.h"
#include "platform/scene/describe.h"
#include "platform/ui/image.h"

namespace vf {
namespace {

// The buttons stand in pairs, and an odd one in the middle.
constexpr float kColumnX = 108, kRowHeight = 56;

}  // namespace

void LinkPane::Link::Describe(Schema<Link>& s) {
    s.Field("setting", &Link::setting);
    s.Field("page", &Link::page);
    s.Field("button", &Link::button);
}

void LinkPane::Describe(Schema<LinkPane>& s) {
    s.Field("links", &LinkPane::links);
    s.Field("panel", &LinkPane::panel);
    s.Field("credits", &LinkPane::credits);
}

void LinkPane::OnWake() {
    for (const Link& link : links)
        link.button->SetActive(!ProductSettings::Text(link.setting).empty() || OwnPage(link.page).has_value());
    // Dropping the hidden links closes the gaps, since a place follows from the index alone.
    std::erase_if(links, [](const Link& link) { return !link.button->IsActive(); });

    // Rounding up gives an odd last link its own row. Five links make three rows: the first pair
    // at height 112, the next at 56, and the fifth at x 0, height 0. No links give no rows and no
    // growth.
    const int count = static_cast<int>(std::ssize(links)), rows = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const float x = i % 2 == 1 ? kColumnX : i + 1 < count ? -kColumnX : 0;
        const int rowsBelow = rows - 1 - i / 2;
        links[i].button->SetLocalPosition(Vec2(x, kRowHeight * static_cast<float>(rowsBelow)));
    }

    const float growth = kRowHeight * static_cast<float>(rows);
    panel->size.y += growth;
    credits->SetLocalPosition(Vec2(0, credits->LocalPosition().y + growth));
}

}  // namespace vf
