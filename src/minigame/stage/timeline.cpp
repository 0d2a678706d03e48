/*
 * Lays out the whole song as calls on the stage. Each table row or line binds an operation of a
 * section to a beat, and the stage keeps it either as a single action or as a window that repeats
 * in every frame. Nothing is played here: the bound functions run later, when the stage reads its
 * schedule. The difficulty is read while the plan is made, so the plan fits only the difficulty
 * that was set at that moment.
 */
#include "minigame/stage/timeline.h"

#include <functional>
#include <limits>
#include <vector>

#include "minigame/sections/castle_section.h"
#include "minigame/sections/coin_section.h"
#include "minigame/sections/final_cat_section.h"
#include "minigame/sections/finale1_section.h"
#include "minigame/sections/finale2_section.h"
#include "minigame/sections/fishing_section.h"
#include "minigame/sections/fog_section.h"
#include "minigame/sections/goat_section.h"
#include "minigame/sections/grab_section.h"
#include "minigame/sections/high_five_section.h"
#include "minigame/sections/interlude_section.h"
#include "minigame/sections/intro_section.h"
#include "minigame/sections/modifier_sections.h"
#include "minigame/sections/soccer_section.h"
#include "minigame/stage/mawaru.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "minigame/stage/stage_hud.h"

namespace vf {
namespace {

constexpr int kAction = StageHud::kAction;

/// A beat that the first frame has passed, by when the chart and the boss's events are there.
constexpr float kFirstFrame = -99;
/// The `until` of the set-ups that need the chart, which the first frame after every reset does again.
constexpr float kEveryStart = std::numeric_limits<float>::max();
/// The argument of a switch-off that takes its time.
constexpr bool kGently = false;

/// A section that is played on the notes. Its switch-on persists until its switch-off.
struct BackdropSpan {
    float on, off;
    void (ModifierSections::*switchOn)();
    void (ModifierSections::*switchOff)(bool);
};
// The spans follow one another without overlap, so each backdrop is told to leave before the next
// one comes on.
constexpr BackdropSpan kBackdrops[] = {
    {47, 63, &ModifierSections::WarmUpOn, &ModifierSections::WarmUpOff},
    {125, 143, &ModifierSections::Triangle1On, &ModifierSections::Triangle1Off},
    {221, 239, &ModifierSections::RememberOn, &ModifierSections::RememberOff},
    {285, 318, &ModifierSections::Math1On, &ModifierSections::Math1Off},
    {341, 375, &ModifierSections::DeathOn, &ModifierSections::DeathOff},
    {389, 423, &ModifierSections::WaveOn, &ModifierSections::WaveOff},
    {437, 471, &ModifierSections::DrunkOn, &ModifierSections::DrunkOff},
    {613, 647, &ModifierSections::PsytranceOn, &ModifierSections::PsytranceOff},
    {661, 694, &ModifierSections::Math2On, &ModifierSections::Math2Off},
    {782, 816, &ModifierSections::Triangle2On, &ModifierSections::Triangle2Off},
    {830, 864, &ModifierSections::VictoryLapOn, &ModifierSections::VictoryLapOff},
};

struct InputSpan {
    float show, hide;
    std::vector<int> inputs;
};

// This table is const and not constexpr because its vectors keep their elements on the heap.
const InputSpan kInputs[] = {
    {69, 87, {0, 3, kAction}}, {176, 207, {0, 1, 2, 3}},    {247, 281, {kAction}}, {487, 551, {0, 1, 2, 3}},
    {725, 770, {0, 1, 2, 3}},  {896, 938, {0, 3, kAction}}, {974, 1006, {1, 2}},
};

struct Span {
    float from, to;
};

constexpr Span kTimers[] = {{72, 87}, {177, 207}, {249, 275}};
/// The goats' searches, each of which follows five beats of turning gears.
constexpr Span kSearches[] = {{734, 737}, {743, 748}, {754, 758}, {764, 769}};

class Planner {
public:
    Planner(VoskNuke& stage, Object& content) : stage(stage), content(content) {}

    void AddGames() const;
    void AddWindows() const;
    void AddScenery() const;
    void AddHud() const;

private:
    /// An operation of the stage's one `T`.
    template <class T, class... Parameters, class... Args>
    std::function<void()> Do(void (T::*operation)(Parameters...), Args... args) const {
        // The component is looked up now and not on the beat, so it must already be under the
        // content. The arguments are copied into the function, which therefore needs neither the
        // planner nor the table row later on.
        return std::bind_front(operation, content.GetInChildren<T>(), args...);
    }

    VoskNuke& stage;
    Object& content;
};

void Planner::AddGames() const {
    // A third number lets a start in mid-song catch up: CoinOn at 173 with 207 is still done when
    // play begins at 190, but not at 210. State that must outlast its beat needs one. The table is
    // built anew on each call, since it binds the sections of this content and picks a beat by
    // difficulty.
    const ActionEntry actions[] = {
        {kFirstFrame, Do(&CastleSection::CastleInit), kEveryStart},
        {kFirstFrame, Do(&HighFiveSection::HighFiveInit), kEveryStart},
        {69, Do(&GrabSection::GrabOn)},
        {73, Do(&GrabSection::GrabBosses)},
        {87, Do(&GrabSection::GrabOff, kGently)},
        {89, Do(&GrabSection::GrabCheckStatus), 91},

        {93, Do(&SoccerSection::SoccerOn), 113},
        {97, Do(&SoccerSection::SoccerStart), 113},
        {99, Do(&SoccerSection::SoccerSpawnBall1)},
        {106, Do(&SoccerSection::SoccerRemoveBall1)},
        {108, Do(&SoccerSection::SoccerSpawnBall2)},
        {113, Do(&SoccerSection::SoccerOff, kGently)},
        {115, Do(&SoccerSection::SoccerCheckStatus), 116},

        {149, Do(&HighFiveSection::HighFivesOn), 167},
        {167, Do(&HighFiveSection::HighFivesOff, kGently)},

        {173, Do(&CoinSection::CoinOn), 207},
        {207, Do(&CoinSection::CoinOff, kGently)},
        {209, Do(&CoinSection::CoinCheckStatus), 211},

        {243, Do(&FishingSection::FishingOn), 281},
        {249, Do(&FishingSection::FishingStart), 281},
        {279, Do(&FishingSection::FishingCheckStatus), 281},
        {281, Do(&FishingSection::FishingOff, kGently)},

        {485, Do(&CastleSection::CastleOn), 553},
        {553, Do(&CastleSection::CastleOff, kGently)},

        {561, Do(&FogSection::FogOn), 609},
        {569, Do(&FogSection::FogBegin)},
        {601, Do(&FogSection::FogOff, kGently)},

        {725, Do(&GoatSection::GoatOn), 770},
        {770, Do(&GoatSection::GoatOff, kGently)},
        {770, Do(&GoatSection::GoatCheckStatus), 772},

        {896, Do(&Finale1Section::Finale1On)},
        {900, Do(&Finale1Section::Finale1Bosses)},
        {ForDifficulty<float>({938, 938, 940, 940}), Do(&Finale1Section::Finale1Off, kGently)},

        {938, Do(&HighFiveSection::HighFivesOn), 978},
        {942, Do(&FogSection::FogOn2), 970},
        {946, Do(&FogSection::FogBegin2)},
        {970, Do(&FogSection::FogOff2, kGently)},
        {978, Do(&HighFiveSection::HighFivesOff, kGently)},

        {974, Do(&Finale2Section::Finale2On)},
        {1006, Do(&Finale2Section::Finale2Off, kGently)},
        {1029, Do(&FinalCatSection::FinaleCat)},
        {1036, Do(&StageHud::IWon)},
    };
    for (const ActionEntry& entry : actions) stage.At(entry.beat, entry.action, entry.until);

    // Two beats past the goats' switch-off at 770, the same limit as for their status check.
    constexpr float kGoatsPersist = 772;
    const auto spin = Do(&GoatSection::GoatGearSpin);
    for (const auto [from, to] : kSearches) {
        // The search from 734 to 737 gets gear turns at 729, 730, 731, 732 and 733. The next five
        // begin at 738, one beat after that search stops, so moving a search also moves its turns
        // and may run them into the one before. As all of these persist, a start at 745 first
        // makes up the ten turns and the earlier search calls.
        for (float beat = from - 5; beat < from; ++beat) stage.At(beat, spin, kGoatsPersist);
        stage.At(from, Do(&GoatSection::GoatStartSearch), kGoatsPersist);
        stage.At(to, Do(&GoatSection::GoatStopSearch), kGoatsPersist);
    }
}

void Planner::AddWindows() const {
    // Many windows outlast the switch-off of their section, such as the coins' by four beats (207
    // to 211) and the castle's by four (553 to 557), because a gentle switch-off still needs its
    // updates. When a switch-off moves, its window has to move along. Sections may also overlap:
    // from 942 to 978 the high fives and the fog are updated in the same frames.
    stage.During(69, Do(&GrabSection::GrabUpdate), 87);
    stage.During(93, Do(&SoccerSection::SoccerUpdate), 115);
    // This runs in the late step, after the stage's normal update of the same frame.
    stage.DuringLate(93, Do(&SoccerSection::SoccerLateUpdate), 115);
    stage.During(149, Do(&HighFiveSection::HighFiveUpdate), 173);
    stage.During(173, Do(&CoinSection::CoinUpdate), 211);
    stage.During(243, Do(&FishingSection::FishingUpdate), 288);
    stage.During(485, Do(&CastleSection::CastleUpdate), 557);
    stage.During(561, Do(&FogSection::FogUpdate), 609);
    stage.During(725, Do(&GoatSection::GoatUpdate), 770);
    stage.During(896, Do(&Finale1Section::Finale1Update), 940);
    stage.During(938, Do(&HighFiveSection::HighFiveUpdate), 978);
    stage.During(942, Do(&FogSection::FogUpdate), 978);
    stage.During(974, Do(&Finale2Section::Finale2Update), 1006);
    stage.During(1006, Do(&FinalCatSection::FinalCatUpdate), 1046);
    stage.DuringLate(1006, Do(&FinalCatSection::PinSlashNote), 1046);
}

void Planner::AddScenery() const {
    for (const BackdropSpan& span : kBackdrops) {
        // The switch-off beat doubles as the limit for catching up. A start at 50 still gets the
        // warm-up of 47 to 63, and one at 70 does not.
        stage.At(span.on, Do(span.switchOn), span.off);
        stage.At(span.off, Do(span.switchOff, kGently));
    }
    const bool overload = IsPlaying(Difficulty::OVERLOAD);
    // The forced scroll lasts until the reset at 244, so its limit is that same beat. The quiz
    // text comes four beats before its backdrop at 285 and leaves with it at 318.
    const ActionEntry actions[] = {
        {49, Mawaru::ShakeCam, 58},
        {57, Mawaru::ShakeCam, 58},
        {217, [] { PlayScreen::ForceScroll(0.4f); }, 244},
        {224, Do(&ModifierSections::TavrelRise1), 239},
        {232, Do(&ModifierSections::TavrelRise2), 239},
        {244, PlayScreen::ResetScroll},
        {281, Do(&ModifierSections::MathTextOn), 318},
        {318, Do(&ModifierSections::MathTextOff)},
        {overload ? 834.f : 850.f, Do(&ModifierSections::DistractionOn), 860},
        {864, Do(&ModifierSections::DistractionOff)},
    };
    for (const ActionEntry& entry : actions) stage.At(entry.beat, entry.action, entry.until);

    // In the second quiz the fruit leaves sooner on the harder charts, and on the hardest it must be remembered.
    if (overload) return;
    stage.At(649, Do(&ModifierSections::MathTextOn), 673);
    // Only three beats are given, and the array fills the rest with zeros. A difficulty without a
    // beat of its own must have returned above, or its switch-off would land on beat 0.
    stage.At(ForDifficulty<float>({694, 673, 661}), Do(&ModifierSections::MathTextOff));
}

void Planner::AddHud() const {
    for (const InputSpan& span : kInputs) {
        // Neither call has a limit for catching up, unlike the switch-ons of the sections.
        stage.At(span.show, Do(&StageHud::ShowInputs, span.inputs));
        stage.At(span.hide, Do(&StageHud::HideInputs, span.inputs));
    }
    // The beat on which the timer is set is also its start, so the bar begins at its full length.
    for (const auto [from, to] : kTimers) stage.At(from, Do(&StageHud::SetMinigameTimer, from, to));
}

}  // namespace

void ScheduleTimeline(VoskNuke& stage, Object& content) {
    // Both sections add their own entries. They are dereferenced unchecked, so the content must
    // hold one of each.
    content.GetInChildren<IntroSection>()->Schedule(stage);
    content.GetInChildren<InterludeSection>()->Schedule(stage);
    // The planner may end with this call, because the bound functions hold the components and not
    // the planner.
    const Planner planner(stage, content);
    planner.AddGames();
    planner.AddWindows();
    planner.AddScenery();
    planner.AddHud();
}

}  // namespace vf
