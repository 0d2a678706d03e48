/*
 * Fills and selects the rows and headings of the map's area and archive lists. A row shows faces
 * according to its flags and reports to its map when it is selected; the map, not the row, then
 * dims the former choice and decides which button to offer.
 */
#include "story/map/area_entry.h"

#include <algorithm>
#include <array>

#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "story/map/example_story_select.h"

namespace vf {

void AreaEntry::Describe(Schema<AreaEntry>& s) {
    s.Base<Entry>();
    s.Field("Location", &AreaEntry::Location);
    s.Field("Icons", &AreaEntry::Icons);
    s.Field("Chars", &AreaEntry::Chars);
    s.Field("grace", &AreaEntry::grace);
    s.Field("sera", &AreaEntry::sera);
    s.Field("zadadu", &AreaEntry::zadadu);
    s.Field("hakuno", &AreaEntry::hakuno);
    s.Field("lostData", &AreaEntry::lostData);
    s.Operation("SetChars", &AreaEntry::SetChars);
    s.Operation("SelectArchiveEntry", &AreaEntry::SelectArchiveEntry);
}

void AreaEntry::SetChars(const std::string& chars) {
    Chars = chars;
    for (const Ref<Image>& icon : Icons) icon->Owner().SetActive(false);
    // This order has to match that of the flags in script names. "0101" puts sera in the first
    // icon and hakuno in the second. Icons needs a slot for each flag that is set.
    const std::array faces{grace, sera, zadadu, hakuno};
    for (size_t flag = 0, slot = 0; flag < std::min(chars.size(), faces.size()); ++flag) {
        if (chars[flag] != '1') continue;
        Image& icon = *Icons.at(slot++);
        icon.Owner().SetActive(true);
        icon.sprite = faces[flag];
    }
}

void AreaEntry::SelectArchiveEntry() {
    // Full alpha marks the row as selected already. Going on would make the map deselect, and so
    // dim, this same row.
    if (Background->color.a == 1) return;
    setAlpha(1);
    mama->SetArchiveAreaInfo(this);
}

void ArchiveHeader::Describe(Schema<ArchiveHeader>& s) {
    s.Field("displayNameText", &ArchiveHeader::displayNameText);
    s.Field("areaEntries", &ArchiveHeader::areaEntries);
    s.Field("displayName", &ArchiveHeader::displayName);
    s.Operation("setDisplayName", &ArchiveHeader::setDisplayName);
}

void ArchiveHeader::setDisplayName(const std::string& name) {
    // Kept beside the label because the archives look a group up by this text.
    displayName = name;
    displayNameText->SetText(name);
}

}  // namespace vf
