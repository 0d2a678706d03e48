/*
 * Registers the avatar's components: its body, beams, bursts, damage, on-screen bars and overlays.
 * The types are template arguments, so a new component needs both its header among the includes
 * and its name in one of the lists.
 */
#include "app/components.h"
#include "avatar/beams/beam_pool.h"
#include "avatar/beams/curve_laser.h"
#include "avatar/beams/slash_laser.h"
#include "avatar/body/avatar_figure.h"
#include "avatar/body/avatar_sounds.h"
#include "avatar/body/dock_indicator.h"
#include "avatar/body/hit_circle.h"
#include "avatar/body/steering.h"
#include "avatar/body/trail_hitboxes.h"
#include "avatar/bursts/burst_director.h"
#include "avatar/bursts/character_burst.h"
#include "avatar/bursts/explosion.h"
#include "avatar/bursts/hakuno_burst.h"
#include "avatar/bursts/novi_burst.h"
#include "avatar/bursts/self_destruct.h"
#include "avatar/bursts/sera_burst.h"
#include "avatar/bursts/twin_bursts.h"
#include "avatar/damage_manager.h"
#include "avatar/damage_number.h"
#include "avatar/hud/burst_bar.h"
#include "avatar/hud/health_bar.h"
#include "avatar/hud/message_slot.h"
#include "avatar/overlays/decorations.h"
#include "avatar/overlays/game_over_handler.h"
#include "avatar/overlays/pause_screen.h"
#include "avatar/player.h"
#include "platform/scene/describe.h"
#include "platform/scene/registry.h"

namespace vf {

void RegisterAvatar() {
    Registry::Add<Player>();
    // The types from body/.
    Registry::Add<AvatarFigure, AvatarSounds, DockIndicator, HitCircle, Steering, TrailHitboxes>();
    // The bursts/ folder is split over two calls, with the characters' own bursts in the second.
    Registry::Add<BurstDirector, CharacterBurst, Explosion, SelfDestruct>();
    // HitoriBurst and ZadaduBurst have no header of their own name among the includes.
    Registry::Add<HakunoBurst, HitoriBurst, NoviBurst, SeraBurst, ZadaduBurst>();
    Registry::Add<BeamPool, CurveLaser, SlashLaser>();
    Registry::Add<BurstBar, HealthBar, MessageSlot>();
    // These two, like Player, come from headers directly in avatar/.
    Registry::Add<DamageManager, DamageNumber>();
    // The overlays; DifficultySprite and Rotator have no header of their own name here.
    Registry::Add<DifficultySprite, GameOverHandler, PauseScreen, Rotator>();
}

}  // namespace vf
