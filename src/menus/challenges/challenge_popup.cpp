/*
 * Draws an offer from the challenge table and writes it on three pairs of labels. Open checks the
 * table, draws, stores the result in `generatedChallenges` and then fills the labels. Offered
 * later looks a button's number up in that stored draw.
 */
#include "menus/challenges/challenge_popup.h"

#include <iterator>

#include <fmt/core.h>

#include "core/state/game_state.h"
#include "menus/challenges/challenge_printer.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"

namespace vf {

void ChallengePopup::Describe(Schema<ChallengePopup>& s) {
    s.Field("challengeData", &ChallengePopup::challengeData);
    s.Field("challengePrinter", &ChallengePopup::challengePrinter);
    s.Field("descriptions", &ChallengePopup::descriptions);
    s.Field("rewards", &ChallengePopup::rewards);
}

bool ChallengePopup::CanOpen() const {
    if (ChallengeTable(challengeData.Text()).CanDraw()) return true;
    Log::Error("{} needs an easy, a medium and a hard challenge", challengeData.path);
    return false;
}

void ChallengePopup::Open() {
    // Draw picks from all three tiers, so none may be empty. If one is, nothing is shown and the
    // former draw stays.
    if (!CanOpen()) return;
    Owner().SetActive(true);
    const ChallengeOffer offer = ChallengeTable(challengeData.Text()).Draw(GameState::SelectedEvent.get());
    generatedChallenges.assign(offer.begin(), offer.end());
    // Crown events drop nothing.
    const char* gain = GameState::SelectedEvent ? "EXP" : "EXP/DROPS";
    for (size_t i = 0; i < offer.size(); ++i) {
        descriptions[i]->SetKey(challengePrinter->getChallengeDescription(offer[i].ID));
        rewards[i]->SetText(fmt::format("{} {}X", gain, ShortestText(offer[i].multiplier)));
    }
}

const Challenge* ChallengePopup::Offered(int buttonID) const {
    // Until something is drawn the list is empty and the result is null. The pointer leads into
    // `generatedChallenges`, which the next Open overwrites.
    return buttonID >= 0 && buttonID < std::ssize(generatedChallenges) ? &generatedChallenges[buttonID] : nullptr;
}

}  // namespace vf
