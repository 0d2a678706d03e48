#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vf {

class Group;
class Label;

/// The song's title and its chart's author, shown on the closed gates on the way into play.
class TitleCard final : public Component {
public:
    static void Describe(Schema<TitleCard>& s);

    void Fill(const std::string& title, const std::string& chartMaker);
    void PlayIn();
    /// From fully shown. It ends by deactivating the card.
    void PlayOut();

private:
    /// At 0 the card is readable; towards -1 and 1 it folds up while its two lines slide apart, in opposite senses.
    void Pose(float away);

    Ref<Group> group;
    Ref<Label> titleLine, makerLine;
};

}  // namespace vf
