/*
 * Registers the stage's fields, live values, operations and sections with its schema. The
 * properties and operations forward to the stage, the clock, the character or the play screen,
 * while each part goes through one template that searches the stage's children. That search is
 * made at each call and nothing is cached, so after `Reset` it finds the fresh sections.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "minigame/actors/chara.h"
#include "minigame/actors/platformer.h"
#include "minigame/actors/walker.h"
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
#include "minigame/stage/captions.h"
#include "minigame/stage/mawaru.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "minigame/stage/stage_hud.h"
#include "platform/scene/describe.h"

namespace vf {

// Defined in this source file, so `Part` can be instantiated only here, as the registrations at
// the end do.
template <class T>
T& Mawaru::Part() const {
    const std::vector<Ref<T>> all = Owner().AllInChildren<T>();
    const auto live = std::ranges::find_if(all, [](const Ref<T>& part) { return part->IsLive(); });
    // With several live, the first found wins. With none live, `GetInChildren` chooses, so at
    // least one `T` has to exist below the stage.
    return live == all.end() ? *Owner().GetInChildren<T>() : **live;
}

void Mawaru::Describe(Schema<Mawaru>& s) {
    s.Field("content", &Mawaru::content);
    s.Field("bothMiddleButtonsDoAction", &Mawaru::bothMiddleButtonsDoAction);
    s.Property("songBeat", &SongBeat);
    s.Property("diff", &DifficultyIndex);
    s.Property("currentChar", &Chara::Current);
    s.Property("btn", [](Mawaru& self) { return self.ReadLanes().held; });
    s.Property("actionBtn", [](Mawaru& self) { return self.ReadLanes().Action(); });

    s.Operation("Reset", &Mawaru::Reset);
    s.Operation("OneActionButton", &Mawaru::OneActionButton);
    s.Operation("TwoActionButtons", &Mawaru::TwoActionButtons);
    s.Operation("ShowPlayer", &Mawaru::ShowPlayer);
    s.Operation("HidePlayer", &Mawaru::HidePlayer);
    s.Operation("ShakeCam", &Mawaru::ShakeCam);
    s.Operation("Localize", &Localize);
    s.Operation("ForceScroll", &PlayScreen::ForceScroll);
    s.Operation("ResetScroll", &PlayScreen::ResetScroll);
    // A function pointer carries no default argument, so the lambda supplies `Mine` for a call
    // without a type.
    s.Operation("HurtPlayer",
                [](std::optional<DamageType> type) { PlayScreen::HurtPlayer(type.value_or(DamageType::Mine)); });
    // A `bpm` of zero or less counts as no tempo given: beats(4, 120) counts at 120, beats(4, 0)
    // falls back to the one-argument `Beats`.
    s.Operation("beats", [](float count, float bpm) { return bpm > 0 ? Beats(count, bpm) : Beats(count); });

    s.Part<&Mawaru::Part<StageHud>>();
    s.Part<&Mawaru::Part<ModifierSections>>();
    s.Part<&Mawaru::Part<CastleSection>>();
    s.Part<&Mawaru::Part<CoinSection>>();
    s.Part<&Mawaru::Part<FinalCatSection>>();
    s.Part<&Mawaru::Part<Finale1Section>>();
    s.Part<&Mawaru::Part<Finale2Section>>();
    s.Part<&Mawaru::Part<FishingSection>>();
    s.Part<&Mawaru::Part<FogSection>>();
    s.Part<&Mawaru::Part<GoatSection>>();
    s.Part<&Mawaru::Part<GrabSection>>();
    s.Part<&Mawaru::Part<HighFiveSection>>();
    s.Part<&Mawaru::Part<InterludeSection>>();
    s.Part<&Mawaru::Part<IntroSection>>();
    s.Part<&Mawaru::Part<SoccerSection>>();
    s.Part<&Mawaru::Part<Platformer>>();
    s.Part<&Mawaru::Part<Walker>>();
}

}  // namespace vf
