#pragma once

#include <array>
#include <string_view>

#include "platform/locale/locale.h"
#include "platform/scene/component.h"

namespace vf {

/// Describes challenges in the player's language: the name on one line, and what it does below.
class ChallengePrinter final : public Component {
public:
    static constexpr int kChallengeCount = 33;

    static void Describe(Schema<ChallengePrinter>& s);

    /// An unknown ID counts as the first.
    static int getChallengeIndex(std::string_view challengeID);
    LocalizedString getChallengeDescription(std::string_view challengeID) const {
        return challengeDescs[getChallengeIndex(challengeID)];
    }

private:
    std::array<LocalizedString, kChallengeCount> challengeDescs;
};

}  // namespace vf
