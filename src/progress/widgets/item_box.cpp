/*
 * Fills a loot box from one item string: the owner's name found in it picks the border and the
 * number's colour, and owner and worth together pick the icon, unless the item is a crown.
 */
#include "progress/widgets/item_box.h"

#include <string>

#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/materials.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

// The first listed owner whose name occurs in the item wins. An item that names none takes the
// front of the list, so it still gets a border and a colour.
std::string_view OwnerOf(std::string_view item) {
    for (const std::string_view owner : kMaterialOwners)
        if (Contains(item, owner)) return owner;
    return kMaterialOwners.front();
}

}  // namespace

void formatItemBox(const Object& box, std::string_view itemType) {
    const std::string_view owner = OwnerOf(itemType);
    const std::string icon = Contains(itemType, "Crown") ? "crown" : MaterialName(owner, MaterialWorth(itemType));
    box.Get<Image>()->sprite = Sprite::Load(std::string("loot/border_") += owner);
    box.Get<Image>("ItemImage")->sprite = Sprite::Load("loot/" + icon);
    if (const Ref<Label> number = box.Get<Label>("ItemNumber")) {
        number->SetText(std::to_string(Wardrobe::getItems(itemType)));
        number->color = FromValue<Color>(Value(ToLower(owner)));  // The palette names each character.
    }
}

}  // namespace vf
