#pragma once

#include <array>
#include <vector>

#include "menus/challenges/challenge_table.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/component.h"

namespace vf {

class ChallengePrinter;
class Label;

/// Draws three challenges and offers them.
class ChallengePopup final : public Component {
public:
    static void Describe(Schema<ChallengePopup>& s);

    /// False, with an error in the log, when a tier of the table is empty.
    bool CanOpen() const;
    void Open();

    /// Null for a button that has none.
    const Challenge* Offered(int buttonID) const;

    /// The last draw.
    std::vector<Challenge> generatedChallenges;

private:
    TextAsset challengeData;
    Ref<ChallengePrinter> challengePrinter;
    std::array<Ref<Label>, 3> descriptions, rewards;
};

}  // namespace vf
