/*
 * Lays out the row in each late update by measuring the active children, then sizing the plate,
 * scaling the object and placing the children. Measuring also sets the width of key caps, so it
 * has to come before the placing. Children that are inactive or have no width take up neither
 * space nor a gap.
 */
#include "platform/ui/key_row.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace vf {

void KeyRow::Describe(Schema<KeyRow>& s) {
    s.Field("gap", &KeyRow::gap);
    s.Field("padding", &KeyRow::padding);
    s.Field("width", &KeyRow::width);
}

float KeyRow::WidthOf(Object& child) const {
    if (const Ref<Image> cap = child.Get<Image>()) {
        const Ref<Label> name = child.GetInChildren<Label>();
        // A single letter's cap stays square.
        cap->size.x = std::max(cap->size.y, (name ? name->Width() : 0) + 2 * padding);
        return cap->size.x;
    }
    const Ref<Label> text = child.Get<Label>();
    return text ? text->Width() : 0;
}

void KeyRow::OnLateUpdate() {
    std::vector<std::pair<Object*, float>> parts;
    // Starts one gap short because each part adds one: widths of 30 and 50 with a gap of 6 give
    // 86.
    float total = -gap;
    for (Object* child : Owner().Children()) {
        const float childWidth = child->IsActive() ? WidthOf(*child) : 0;
        if (childWidth <= 0) continue;
        parts.emplace_back(child, childWidth);
        total += childWidth + gap;
    }
    if (parts.empty()) return;
    if (const Ref<Image> plate = Get<Image>()) plate->size.x = total + 2 * padding;
    // A total of 625 in a width of 500 scales the row by 0.8; a shorter row keeps a scale of 1.
    Owner().SetLocalScale(Vec2(std::min(1.f, width / total)));
    float left = -total / 2;
    for (const auto& [child, childWidth] : parts) {
        child->SetLocalPosition(Vec2(left + childWidth / 2, 0));
        left += childWidth + gap;
    }
}

}  // namespace vf
