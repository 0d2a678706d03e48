/*
 * Registers the minigame's components in three calls that match its folders: stage/, actors/ and
 * sections/. A new actor or section needs its include above and its name in the matching call.
 */
#include "app/components.h"
#include "minigame/actors/backdrop.h"
#include "minigame/actors/beat_sway.h"
#include "minigame/actors/chara.h"
#include "minigame/actors/coin.h"
#include "minigame/actors/curved_line_renderer.h"
#include "minigame/actors/goat.h"
#include "minigame/actors/hand.h"
#include "minigame/actors/markers.h"
#include "minigame/actors/mawaru_sprite.h"
#include "minigame/actors/missile.h"
#include "minigame/actors/platformer.h"
#include "minigame/actors/rock.h"
#include "minigame/actors/soccerball.h"
#include "minigame/actors/tavrel.h"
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
#include "minigame/stage/draw_layer.h"
#include "minigame/stage/mawaru.h"
#include "minigame/stage/stage_hud.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterMinigame() {
    Registry::Add<DrawLayer, Mawaru, StageHud>();
    // Many class names carry a Mawaru_ prefix that their headers leave out: Mawaru_Coin goes with
    // coin.h and Mawaru_Rock with rock.h. Six have no header to match even so: Mawaru_Platform,
    // Mawaru_Spike, Mawaru_Spawnpos, Mawaru_Heart, Mawaru_Planet and Mawaru_Cat.
    Registry::Add<Backdrop, BeatSway, Chara, Mawaru_Coin, CurvedLineRenderer, Mawaru_Goat, Mawaru_Hand, Mawaru_Platform,
                  Mawaru_Spike, Mawaru_Spawnpos, Mawaru_Heart, Mawaru_Sprite, Missile, Mawaru_Planet, Mawaru_Cat,
                  Platformer, Mawaru_Rock, Mawaru_Soccerball, Mawaru_Tavrel, Walker>();
    // One type for each header in sections/. CoinSection and GoatSection are types apart from the
    // actors Mawaru_Coin and Mawaru_Goat, and both kinds have to be listed.
    Registry::Add<CastleSection, CoinSection, FinalCatSection, Finale1Section, Finale2Section, FishingSection,
                  FogSection, GoatSection, GrabSection, HighFiveSection, InterludeSection, IntroSection,
                  ModifierSections, SoccerSection>();
}

}  // namespace vf
