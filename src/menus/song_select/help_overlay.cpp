/*
 * Switches help mode on and off and fills, places and words the single bubble that all topics
 * share. ToggleBubble either closes the bubble or hands the topic to ShowBubble, which sets the
 * shape first, then the text, and makes the bubble visible last. curHelpID ties it together: it
 * tells which text is up, decides whether a tap closes, and lets OnLateUpdate reword an open
 * bubble when the input changes.
 */
#include "menus/song_select/help_overlay.h"

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/input/input_source.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

// Ties a corner to the child object that draws its arrow and to the pivot that puts this corner on
// the topic's position. Pivots count from the bottom left, so the top left is {0, 1}.
struct Arrow {
    Corner corner;
    std::string_view name;
    Vec2 pivot;
};

constexpr Arrow kArrows[] = {{Corner::TopLeft, "ArrowTL", {0, 1}},
                             {Corner::TopRight, "ArrowTR", {1, 1}},
                             {Corner::BottomRight, "ArrowBR", {1, 0}},
                             {Corner::BottomLeft, "ArrowBL", {0, 0}}};

/// A topic may have other words for a player at a desk, under its key with "_desk" after it.
LocalizedString DeskWordingOf(const LocalizedString& text) {
    const std::string desk = text.key + "_desk";
    return InputSource::AtDesk() && Locale::Has(desk) ? LocalizedString{desk} : text;
}

/// Of the line of levels, at the bubble's foot.
constexpr float kLevelLineHeight = 28;

// Gives 0 if the collection has no stage outfit for the character, and the level of the last one
// found if it has several.
int StageOutfitLevel(std::string_view character) {
    int level = 0;
    for (const auto& outfit : Wardrobe::Collection())
        if (outfit->IsStageOutfit() && outfit->character == character) level = outfit->level;
    return level;
}

std::string LevelLine() {
    return fmt::format("<color=#007744>[{}/10] <color=#004477>[{}/10] <color=#772222>[{}/10] <color=#777777>[{}/10]",
                       StageOutfitLevel("Grace"), StageOutfitLevel("Sera"), StageOutfitLevel("Zadadu"),
                       StageOutfitLevel("Hakuno"));
}

}  // namespace

void HelpOverlay::Describe(Schema<HelpOverlay>& s) {
    s.Field("helpRegions", &HelpOverlay::helpRegions);
    s.Field("helpHelp", &HelpOverlay::helpHelp);
    s.Field("helpPopup", &HelpOverlay::helpPopup);
    s.Field("helpMessages", &HelpOverlay::helpMessages);
}

void HelpOverlay::ToggleMode() {
    helpMode = !helpMode;
    helpRegions->SetActive(helpMode);
    helpHelp->SetActive(helpMode);
    // Runs in both directions, so no bubble from the previous mode stays open.
    HideBubble();
}

void HelpOverlay::ToggleBubble(const HelpTopic& topic) {
    topic.textIndex == curHelpID ? HideBubble() : ShowBubble(topic);
}

void HelpOverlay::HideBubble() {
    helpPopup->SetActive(false);
    curHelpID = kNoBubble;
}

void HelpOverlay::ShowBubble(const HelpTopic& topic) {
    Image& bubble = *helpPopup->Get<Image>();
    bubble.size = topic.size;
    for (const auto& [corner, name, pivot] : kArrows) {
        helpPopup->Child(name).SetActive(corner == topic.corner);
        if (corner == topic.corner) bubble.pivot = pivot;
    }
    // Read only after size and pivot are set, since both decide where the bubble lies around its
    // origin. A 303 by 77 bubble with pivot {1, 1} has its centre at (-151.5, -38.5).
    const Rect area = bubble.Area();

    const float foot = topic.styleUnlock ? kLevelLineHeight : 0;
    Label& text = *helpPopup->Get<Label>("HelpText");
    // Has to come before Word, which looks the message up by curHelpID.
    curHelpID = topic.textIndex;
    Word();
    // The level line takes its height from the text, which moves up by half of it. A bubble 87
    // high leaves 59 for the text, raised by 14.
    text.size = topic.size - Vec2(0, foot);
    text.Owner().SetLocalPosition(area.Center() + Vec2(0, foot / 2));

    Label& levels = *helpPopup->Get<Label>("StyleText");
    levels.Owner().SetActive(topic.styleUnlock);
    levels.Owner().SetLocalPosition(area.At({0.5f, 0}) + Vec2(0, foot));
    levels.SetText(LevelLine());

    helpPopup->SetLocalPosition(topic.position);
    helpPopup->SetActive(true);
}

void HelpOverlay::Word() {
    wordedAtDesk = InputSource::AtDesk();
    // at() throws if the topic's textIndex has no message, so a new topic needs an entry in
    // helpMessages.
    helpPopup->Get<Label>("HelpText")->SetKey(DeskWordingOf(helpMessages.at(curHelpID)));
}

void HelpOverlay::OnLateUpdate() {
    if (curHelpID != kNoBubble && wordedAtDesk != InputSource::AtDesk()) Word();
}

}  // namespace vf
