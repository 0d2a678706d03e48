#include "minigame/stage/timeline.h"

#include <functional>
#include <string_view>
#include <vector>

#include "minigame/actors/backdrop.h"
#include "minigame/sections/castle_section.h"
#include "minigame/sections/coin_section.h"
#include "minigame/sections/drunk_section.h"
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
#include "minigame/sections/math_section.h"
#include "minigame/sections/remember_section.h"
#include "minigame/sections/soccer_section.h"
#include "minigame/sections/victory_section.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "minigame/stage/stage_hud.h"
#include "minigame/stage/vosk_nuke.h"

namespace vf {
namespace {

constexpr int kAction = StageHud::kAction;

/// A themed picture behind the notes. Its switch-on persists until its switch-off.
struct BackdropSpan {
    std::string_view path;
    float on, off;
};

constexpr BackdropSpan kBackdrops[] = {
    {"WarmUp", 47, 63},      {"Triangles1", 125, 143}, {"Remember", 221, 239},   {"Math1", 285, 318},
    {"MineDodge", 341, 375}, {"Drift", 389, 423},      {"Drunk", 437, 471},      {"Pieces", 613, 647},
    {"Math2", 661, 694},     {"Triangles2", 782, 816}, {"VictoryLap", 830, 864},
};

struct InputSpan {
    float show, hide;
    std::vector<int> inputs;
};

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

void ShakeCam() {
    constexpr ByDifficulty<float> kBeats{0, 0, 2.5f, 4}, kStrength{0, 0, 0.33f, 0.4f};
    if (ForDifficulty(kBeats) > 0) PlayScreen::ShakeCam(Beats(ForDifficulty(kBeats)), ForDifficulty(kStrength));
}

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
        return std::bind_front(operation, content.GetInChildren<T>(), args...);
    }

    VoskNuke& stage;
    Object& content;
};

void Planner::AddGames() const {
    const ActionEntry actions[] = {
        {69, Do(&GrabSection::GrabOn)},
        {73, Do(&GrabSection::GrabBosses)},
        {87, Do(&GrabSection::GrabOff)},
        {89, Do(&GrabSection::GrabCheckStatus), 91},

        {93, Do(&SoccerSection::SoccerOn), 113},
        {97, Do(&SoccerSection::SoccerStart), 113},
        {99, Do(&SoccerSection::SoccerBall, 0, 5.f)},
        {106, Do(&SoccerSection::SoccerDespawn, 0)},
        {108, Do(&SoccerSection::SoccerBall, 1, 4.f)},
        {113, Do(&SoccerSection::SoccerOff)},
        {115, Do(&SoccerSection::SoccerCheckStatus), 116},

        {149, Do(&HighFiveSection::HighFivesOn), 167},
        {167, Do(&HighFiveSection::HighFivesOff)},

        {173, Do(&CoinSection::CoinOn), 207},
        {207, Do(&CoinSection::CoinOff)},
        {209, Do(&CoinSection::CoinCheckStatus), 211},

        {243, Do(&FishingSection::FishingOn), 281},
        {249, Do(&FishingSection::FishingStart), 281},
        {279, Do(&FishingSection::FishingCheckStatus), 281},
        {281, Do(&FishingSection::FishingOff)},

        {485, Do(&CastleSection::CastleOn), 553},
        {553, Do(&CastleSection::CastleOff)},

        {561, Do(&FogSection::FogOn), 609},
        {569, Do(&FogSection::FogBegin)},
        {601, Do(&FogSection::FogOff)},

        {725, Do(&GoatSection::GoatOn), 770},
        {770, Do(&GoatSection::GoatOff)},
        {770, Do(&GoatSection::GoatCheckStatus), 772},

        {896, Do(&Finale1Section::Finale1On)},
        {900, Do(&Finale1Section::Finale1Bosses)},
        {ForDifficulty<float>({938, 938, 940, 940}), Do(&Finale1Section::Finale1Off)},

        {938, Do(&HighFiveSection::HighFivesOn), 978},
        {942, Do(&FogSection::FogOn2), 970},
        {946, Do(&FogSection::FogBegin2)},
        {970, Do(&FogSection::FogOff2)},
        {978, Do(&HighFiveSection::HighFivesOff)},

        {974, Do(&Finale2Section::Finale2On)},
        {1006, Do(&Finale2Section::Finale2Off)},
        {1029, Do(&FinalCatSection::FinaleCat)},
        {1036, Do(&StageHud::IWon)},
    };
    for (const auto& [beat, action, persist] : actions) stage.mb(beat, action, persist);

    constexpr float kGoatsPersist = 772;
    const auto spin = Do(&GoatSection::GoatGearSpin);
    for (const auto [from, to] : kSearches) {
        for (float beat = from - 5; beat < from; ++beat) stage.mb(beat, spin, kGoatsPersist);
        stage.mb(from, Do(&GoatSection::GoatStartSearch), kGoatsPersist);
        stage.mb(to, Do(&GoatSection::GoatStopSearch), kGoatsPersist);
    }
}

void Planner::AddWindows() const {
    stage.mpf(69, Do(&GrabSection::GrabUpdate), 87);
    stage.mpf(93, Do(&SoccerSection::SoccerUpdate), 115);
    stage.mpfl(93, Do(&SoccerSection::SoccerLateUpdate), 115);
    stage.mpf(149, Do(&HighFiveSection::HighFiveUpdate), 173);
    stage.mpf(173, Do(&CoinSection::CoinUpdate), 207);
    stage.mpf(243, Do(&FishingSection::FishingUpdate), 288);
    stage.mpf(485, Do(&CastleSection::CastleUpdate), 557);
    stage.mpf(561, Do(&FogSection::FogUpdate), 609);
    stage.mpf(725, Do(&GoatSection::GoatUpdate), 770);
    stage.mpf(896, Do(&Finale1Section::Finale1Update), 940);
    stage.mpf(938, Do(&HighFiveSection::HighFiveUpdate), 978);
    stage.mpf(942, Do(&FogSection::FogUpdate), 978);
    stage.mpf(974, Do(&Finale2Section::Finale2Update), 1006);
    stage.mpf(1006, Do(&FinalCatSection::FinalCatUpdate), 1046);
}

void Planner::AddScenery() const {
    for (const BackdropSpan& span : kBackdrops) {
        const Ref<Backdrop> backdrop = content.Child("Scenery/Backdrops").Get<Backdrop>(span.path);
        stage.mb(
            span.on, [=] { backdrop->FadeIn(Beats(4)); }, span.off);
        stage.mb(span.off, [=] { backdrop->FadeOut(Beats(4)); });
    }
    const bool overload = IsPlaying(Difficulty::OVERLOAD);
    const ActionEntry actions[] = {
        {49, ShakeCam, 58},
        {57, ShakeCam, 58},
        {217, [] { PlayScreen::ForceScroll(0.4f); }, 244},
        {224, Do(&RememberSection::TavrelRise, 90.556f), 239},
        {232, Do(&RememberSection::TavrelRise, 96.203f), 239},
        {244, PlayScreen::ResetScroll},
        {281, Do(&MathSection::MathTextOn), 318},
        {318, Do(&MathSection::MathTextOff)},
        {437, Do(&DrunkSection::DrunkOn), 471},
        {overload ? 834.f : 850.f, Do(&VictorySection::DistractionOn), 860},
        {864, Do(&VictorySection::DistractionOff)},
    };
    for (const auto& [beat, action, persist] : actions) stage.mb(beat, action, persist);

    // In the second quiz the fruit leaves sooner on the harder charts, and on the hardest it must be remembered.
    if (overload) return;
    stage.mb(649, Do(&MathSection::MathTextOn), 673);
    stage.mb(ForDifficulty<float>({694, 673, 661}), Do(&MathSection::MathTextOff));
}

void Planner::AddHud() const {
    for (const InputSpan& span : kInputs) {
        stage.mb(span.show, Do(&StageHud::ShowInputs, span.inputs));
        stage.mb(span.hide, Do(&StageHud::HideInputs, span.inputs));
    }
    for (const auto [from, to] : kTimers) stage.mb(from, Do(&StageHud::SetMinigameTimer, from, to));
}

}  // namespace

void ScheduleTimeline(VoskNuke& stage, Object& content) {
    content.GetInChildren<IntroSection>()->Schedule(stage);
    content.GetInChildren<InterludeSection>()->Schedule(stage);
    const Planner planner(stage, content);
    planner.AddGames();
    planner.AddWindows();
    planner.AddScenery();
    planner.AddHud();
}

}  // namespace vf
