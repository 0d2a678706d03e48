/*
 * Keeps chains that span several plays, in GameState and in the wardrobe's stats, and hands out a
 * title or a conqueror level when one is complete. TrackStreaks passes one verdict to the
 * trackers. Costumes and titles are looked at on a pass only, so a failure leaves their memory as
 * it is; the other trackers run every time, because a failure extends or ends their chains.
 */
#include "results/streaks.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/state/game_state.h"
#include "platform/base/strings.h"
#include "progress/time/time_manager.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr int kFailuresForDetermination = 10;
constexpr size_t kTrialsPerConquerorLevel = 3;

/// It is 31 October in some time zone.
bool IsHalloween() {
    using namespace std::chrono;
    const double time = TimeManager::NTPTime();
    // Without a network time the answer is no.
    if (time == TimeManager::kNoTime) return false;
    const Date now = TimeManager::ParseDate(time);
    const year thisYear = year_month_day(floor<days>(now)).year();
    // The day begins at UTC+12 at noon UTC on 30 October and ends at UTC-12 at noon on 1 November,
    // a window of 48 hours.
    return sys_days(thisYear / October / 30) + 12h <= now && now <= sys_days(thisYear / November / 1) + 12h;
}

// The first ephemeral costume is remembered until a pass in an ordinary outfit clears it. Passes
// in A, then B earn the title; A, ordinary, B do not, since B then counts as the first.
void TrackCostumes() {
    const Outfit& outfit = Wardrobe::Outfit();
    std::string& lastCostume = GameState::SpookyHalloween;
    if (!outfit.ephemeral)
        lastCostume.clear();
    else if (lastCostume.empty())
        lastCostume = outfit.name;

    if ((outfit.ephemeral && lastCostume != outfit.name) || IsHalloween()) Wardrobe::unlockTitle("Trick or Treat");
}

// A title with neither name stores 0 and so breaks the chain: 1 then 2 earns the title, 1 then 0
// then 2 does not.
void TrackTitleSwap() {
    const int flag = Contains(Wardrobe::Title(), "Hakuno") ? 1 : Contains(Wardrobe::Title(), "Hitori") ? 2 : 0;
    if (flag != 0 && GameState::transFlag != 0 && flag != GameState::transFlag) Wardrobe::unlockTitle("Transrights");
    GameState::transFlag = flag;
}

void TrackFailures(const FinishedPlay& play, bool passed) {
    // Keyed by song alone, so failures on different difficulties add up and a pass on any of them
    // resets the count.
    const std::string counter = play.songCode + " Failchain";
    if (passed) return Wardrobe::resetStat(counter);
    Wardrobe::incrementStat(counter, 1);
    if (Wardrobe::checkStat(counter, kFailuresForDetermination)) Wardrobe::unlockTitle("Determination");
}

/// The song select suggests angel mode to a player who keeps failing one easy chart.
void TrackAngelChain(const FinishedPlay& play, bool passed) {
    if (passed || play.difficulty != Difficulty::EASY || GameState::IsAngelMode()) {
        GameState::AngelChain = 0;
        return;
    }
    // Compares with the song of the last failure, so it must run before that is overwritten.
    // Failing A, A, B counts 1, 2, 1.
    GameState::AngelChain = play.songCode == GameState::AngelSong ? GameState::AngelChain + 1 : 1;
    GameState::AngelSong = play.songCode;
}

void TrackTrials(const FinishedPlay& play, bool passed) {
    auto& trials = GameState::conquerorSongCodes;
    if (!GameState::conquering || !passed || GameState::IsAngelMode()) return trials.clear();
    // A repeated song neither counts nor breaks the chain: A, B, A leaves two trials, and C then
    // completes the level and empties the list.
    if (std::ranges::count(trials, play.songCode) == 0) trials.push_back(play.songCode);
    if (trials.size() < kTrialsPerConquerorLevel) return;
    Wardrobe::incrementConqueror();
    trials.clear();
}

}  // namespace

void TrackStreaks(const PlayResult& result) {
    const bool passed = result.tally.Passed();
    if (passed && result.play.songCode == "halloween") TrackCostumes();
    if (passed) TrackTitleSwap();
    TrackFailures(result.play, passed);
    TrackAngelChain(result.play, passed);
    TrackTrials(result.play, passed);
}

}  // namespace vf
