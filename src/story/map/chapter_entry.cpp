/*
 * Keeps the state of a chapter part and shows it through two indicators and a badge. The flags are
 * stored whether or not the part is enabled, and each setter redraws from all of them, so Toggle,
 * SetIsNew and SetCanResume can be called in any order.
 */
#include "story/map/chapter_entry.h"

#include "platform/scene/describe.h"
#include "platform/ui/image.h"

namespace vf {

void ChapterEntry::Describe(Schema<ChapterEntry>& s) {
    s.Base<Entry>();
    s.Field("IsNew", &ChapterEntry::IsNew);
    s.Field("CanResume", &ChapterEntry::CanResume);
    s.Field("Cleared", &ChapterEntry::Cleared);
    s.Field("NewIndicator", &ChapterEntry::NewIndicator);
    s.Field("ResumeIndicator", &ChapterEntry::ResumeIndicator);
    s.Field("badgeImage", &ChapterEntry::badgeImage);
    s.Field("requirements", &ChapterEntry::requirements);
    s.Field("Label", &ChapterEntry::Label);
    s.Field("ClearBonus", &ChapterEntry::ClearBonus);
    s.Field("ClearBonusJP", &ChapterEntry::ClearBonusJP);
    s.Operation("SetIsNew", &ChapterEntry::SetIsNew);
    s.Operation("SetCanResume", &ChapterEntry::SetCanResume);
    s.Operation("SetBadge", &ChapterEntry::SetBadge);
}

void ChapterEntry::Toggle(bool e) {
    // Comes first because the indicators are redrawn from Enabled.
    Entry::Toggle(e);
    ShowIndicators();
}

void ChapterEntry::SetIsNew(bool n) {
    IsNew = n;
    ShowIndicators();
}

void ChapterEntry::SetCanResume(bool n) {
    CanResume = n;
    ShowIndicators();
}

void ChapterEntry::ShowIndicators() {
    // A locked part shows neither mark, though its IsNew may well be true, as it is by default.
    NewIndicator->SetActive(Enabled && IsNew);
    ResumeIndicator->SetActive(Enabled && CanResume);
}

void ChapterEntry::SetBadge(const Sprite& sprite) {
    // Set both ways, since entries are refreshed in place: an empty sprite switches the image off,
    // and a later real one switches it on again.
    badgeImage->SetEnabled(static_cast<bool>(sprite));
    badgeImage->sprite = sprite;
}

void ChapterSection::Describe(Schema<ChapterSection>& s) {
    s.Field("variableToCheck", &ChapterSection::variableToCheck);
    s.Field("previousVariableToCheck", &ChapterSection::previousVariableToCheck);
    s.Field("previousVariableThreshold", &ChapterSection::previousVariableThreshold);
    s.Field("entries", &ChapterSection::entries);
}

}  // namespace vf
