/*
 * Queues the song's note-field changes on the play screen, resolved for the current difficulty. A
 * fixed table holds the single changes, and two helpers generate the repeating pulses of the mine
 * dodge and the finale. All of them go through `Queue`, which picks the difficulty's value and
 * drops a change that has none. The sort has to come last, as the pulses are added after the table
 * and many belong before its final rows. The difficulty is read while queueing, so another
 * difficulty needs another call.
 */
#include "minigame/stage/modifier_schedule.h"

#include <optional>
#include <string_view>

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"

namespace vf {
namespace {

/// One value for all difficulties, or one for each. A difficulty without one skips the change.
struct Amount : ByDifficulty<std::optional<float>> {
    using Each = std::optional<float>;
    // Implicit, so that a row can hold a bare number: 0.6f stands for 0.6 on all four
    // difficulties.
    constexpr Amount(float all) : Amount(all, all, all, all) {}
    constexpr Amount(Each easy, Each normal, Each hard, Each overload) : array{easy, normal, hard, overload} {}

    // Every difficulty must have a value here, as each optional is dereferenced. `kFinaleTurn *
    // -1` gives -10, -20, -30 and -30.
    constexpr Amount operator*(float factor) const {
        return {*at(0) * factor, *at(1) * factor, *at(2) * factor, *at(3) * factor};
    }
};

struct Change {
    float beat, length;
    std::string_view name;
    Amount value;
    Ease ease = Ease::Linear;
};

constexpr auto kSkip = std::nullopt;
constexpr Amount kFinaleBeat{0, 0, 0.3f, 0.5f}, kFinaleTurn{10, 20, 30, 30}, kFinaleSway{0.2f, 0.3f, 0.5f, 0.4f};

// clang-format off
constexpr Change kChanges[] = {
    // Soccer: the slash notes hint at the kicks.
    {90, 0, "slashalpha", 0},
    {100, 1, "slashalpha", {0.5f, 0.5f, kSkip, kSkip}},
    {101, 1, "slashalpha", {kSkip, kSkip, 0.5f, kSkip}},
    {102, 2, "slashalpha", {kSkip, kSkip, 0, kSkip}},
    {104, 0.5f, "slashalpha", {0, 0, kSkip, kSkip}},
    {108, 1, "slashalpha", {0.5f, kSkip, kSkip, kSkip}},
    {112, 0.5f, "slashalpha", {0, kSkip, kSkip, kSkip}},
    {116, 0, "slashalpha", 1},
    // High fives
    {153, 8, "slashalpha", {0.5f, kSkip, 0, kSkip}},
    {153, 4, "slashalpha", {kSkip, 0.5f, kSkip, 0}},
    {161, 8, "slashalpha", {kSkip, 0, kSkip, kSkip}},
    {169, 1, "slashalpha", 1},
    // Remember
    {225, 1, "alpha", 0},
    {231.5f, 1, "alpha", 1},
    {233, 1, "alpha", 0},
    {241, 1, "alpha", 1},
    // The first quiz
    {283, 2, "scrollspeedmult", 0.6f},
    {318, 2, "scrollspeedmult", 1},
    // Mine dodge
    {344.5f, 0, "beat", {0.3f, 0.5f, 0.5f, kSkip}},
    {373.5f, 0, "beat", {0, 0, 0, kSkip}},
    // Drift
    {392, 0, "waveperiod", {0.6f, 0.3f, 0.1f, 0.3f}},
    {393, 8, "wave", {0.5f, 0.75f, 1, 1.25f}, Ease::OutCubic},
    {405, 4, "wave", {1, 1, 1.3f, 1.25f}},
    {421, 4, "wave", 0},
    {425, 0, "waveperiod", 1},
    // Drunk
    {441, 8, "drunk", {0.3f, 0.4f, 0.5f, 0.5f}, Ease::OutCubic},
    {441, 8, "brake", {0.1f, 0.2f, 0.3f, 0.6f}},
    {469, 3, "drunk", 0},
    {469, 3, "brake", 0},
    // Castle
    {480, 0, "scrollspeedmult", 0.4f},
    {490, 4, "alpha", 0},
    {553, 1, "alpha", 1},
    {556, 0, "scrollspeedmult", 1},
    // Pieces
    {616.5f, 0, "beat", {0.3f, 0.4f, 0.5f, 0.6f}},
    {616.5f, 0, "vanishstart", {0, 0.5f, 1, 1.5f}},
    {616.5f, 0, "vanishareasize", 2},
    {617, 28, "brake", {0.2f, 0.3f, 0.5f, 0.8f}},
    {617, 28, "vanishstart", {1.5f, 2.5f, 3, 3}},
    {617, 8, "vanish", 1},
    {645, 4, "brake", 0},
    {645, 4, "vanish", 0},
    {648.5f, 0, "beat", 0},
    // The second quiz
    {655, 2, "scrollspeedmult", 0.5f},
    {694, 2, "scrollspeedmult", 1},
    // Victory lap
    {833.5f, 0, "beat", {0.3f, 0.4f, 0.5f, 0.55f}},
    {834, 28, "brake", {0.1f, 0.2f, 0.3f, 0.35f}},
    {862, 4, "brake", 0},
    {866.5f, 0, "beat", 0},
    // High fives in the fog
    {940, 0, "waveperiod", {1, 1, 0.3f, 0.6f}},
    {942, 4, "wave", {0, 0.3f, 0.5f, 0.6f}, Ease::OutCubic},
    {942, 10, "slashalpha", {0, kSkip, kSkip, kSkip}},
    {942, 5, "slashalpha", {kSkip, 0, 0, 0}},
    {976, 2, "wave", 0},
    {978, 0, "waveperiod", 1},
    {980, 1, "slashalpha", {1, 1, 0.5f, 0.5f}},
    // The second finale
    {974, 4, "scrollspeedmult", 0.75f},
    {977.5f, 0, "beat", kFinaleBeat},
    {993.5f, 0, "beat", 0},
    {994, 0, "confusion", kFinaleTurn},
    {994.5f, 0, "confusion", kFinaleTurn * -1},
    {995, 0, "confusion", 0},
    {995.5f, 0, "beat", kFinaleBeat},
    {997.5f, 0, "beat", 0},
    {998, 0, "confusion", kFinaleTurn},
    {998.5f, 0, "confusion", kFinaleTurn * -1},
    {999, 0, "confusion", kFinaleTurn},
    {999.25f, 0, "confusion", kFinaleTurn * -1},
    {999.5f, 0, "confusion", kFinaleTurn},
    {999.5f, 0, "beat", kFinaleBeat},
    {1000, 0, "confusion", 0},
    {1001.5f, 0, "beat", 0},
    {1002, 0, "drunk", kFinaleSway},
    {1002.5f, 0, "drunk", kFinaleSway * -1},
    {1003, 0, "drunk", kFinaleSway},
    {1003.5f, 0, "drunk", kFinaleSway * -1},
    {1004, 0, "drunk", 0},
    {1008, 2, "scrollspeedmult", 1},
    {1022, 0.75f, "zoom", {1.6f, 1.6f, 2, 1.6f}, Ease::OutExpo},
    {1022, 0.75f, "confusion", {20, 20, 40, 20}, Ease::OutExpo},
    {1022.75f, 0.75f, "zoom", 1, Ease::OutExpo},
    {1022.75f, 0.75f, "confusion", 0, Ease::OutExpo},
    {1025, 1, "confusion", 720},
    {1027, 0, "confusion", 0},
};
// clang-format on

/// The chords that close the song: when each strikes, and the beats that it takes to die away.
constexpr struct {
    // A strike rises for 0.1 beats before its release: the first runs from 1025.95 to 1026.05 and
    // is gone by 1026.6, ahead of the next at 1026.7.
    float beat, release;
} kStabs[] = {{1025.95f, 0.55f}, {1026.7f, 0.55f},  {1027.45f, 0.55f}, {1028.2f, 0.55f}, {1028.95f, 0.3f},
              {1029.45f, 0.3f},  {1029.95f, 0.55f}, {1030.7f, 0.55f},  {1031.45f, 2.4f}};

void Queue(const Change& change) {
    // Tests whether a value exists, not whether it is nonzero, so a 0 is still queued. The row for
    // beat 100 sets 0.5 on the two easier charts and queues nothing on the others.
    if (const auto value = ForDifficulty(change.value))
        PlayScreen::QueueMod(change.beat, change.length, change.name, *value, change.ease);
}

/// Rises to the change's value and falls straight back over `release` beats.
void QueuePulse(const Change& rise, float release, Ease ease = Ease::Linear) {
    Queue(rise);
    // The fall starts at the beat where the rise ends and goes to 0 on every difficulty, so only a
    // modifier that rests at 0 can be pulsed this way.
    Queue({rise.beat + rise.length, release, rise.name, 0, ease});
}

void QueueMineDodgePulses() {
    const bool overload = IsPlaying(Difficulty::OVERLOAD);
    // Overload gets 15 pulses, one every second beat, and the others 29; the one at 373 is
    // included.
    for (float beat = 345; beat <= 373; beat += overload ? 2 : 1) {
        // The rise leads by its own length, so the peak falls on the beat: 344.8 to 345. A fall of
        // 0.8 then ends at 345.8, just as the next rise begins.
        const Change brake{beat - 0.2f, 0.2f, "brake", {0.1f, 0.2f, 0.3f, 0.3f}};
        if (overload) {
            // Overload's value is set here for one beat around each pulse, 344.5 to 345.5; the
            // table's mine dodge rows skip that difficulty.
            Queue({beat - 0.5f, 0, "beat", 0.7f});
            Queue({beat + 0.5f, 0, "beat", 0});
            QueuePulse(brake, 1.5f, Ease::OutQuad);
        } else {
            QueuePulse(brake, 0.8f);
        }
    }
}

void QueueFinalePulses() {
    for (const float beat : {1003.9f, 1004.65f, 1005.4f})
        QueuePulse({beat, 0.2f, "brake", {0, 0.2f, 0.4f, 0.4f}}, 0.3f);
    for (const float beat : {1006.f, 1006.5f, 1007.f, 1007.5f}) {
        // The zoom rests at 1, not 0, so it is set back by a second change instead of through
        // `QueuePulse`.
        Queue({beat, 0, "zoom", {1.2f, 1.4f, 1.4f, 1.4f}});
        Queue({beat + 0.25f, 0, "zoom", 1});
    }
    // The sway flips sides at each chord while the brake keeps its sign: 0.5 on the hard chart,
    // then -0.5, then 0.5 again.
    float side = 1;
    for (const auto& stab : kStabs) {
        QueuePulse({stab.beat, 0.1f, "brake", {0, 0.2f, 0.3f, 0.2f}}, stab.release);
        QueuePulse({stab.beat, 0.1f, "drunk", kFinaleSway * side}, stab.release);
        side = -side;
    }
}

}  // namespace

void ScheduleModifiers() {
    for (const Change& change : kChanges) Queue(change);
    QueueMineDodgePulses();
    QueueFinalePulses();
    PlayScreen::SortMods();
}

}  // namespace vf
