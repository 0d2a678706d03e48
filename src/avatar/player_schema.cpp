/*
 * Binds the names that scripts use to the state, parts and operations of Player. Player::Describe
 * is the entry point: it registers the parts and the values read through them, then hands the same
 * schema to DescribeState and DescribeOperations. Fields are bound by address, while properties
 * and a few operations go through small lambdas that run at each use. The quoted names stand apart
 * from the C++ ones, so renaming a member here leaves its script name alone, and changing the
 * string breaks the scripts that use it.
 */
#include <optional>

#include "avatar/beams/beam_pool.h"
#include "avatar/body/avatar_figure.h"
#include "avatar/body/avatar_sounds.h"
#include "avatar/body/dock_indicator.h"
#include "avatar/body/hit_circle.h"
#include "avatar/body/steering.h"
#include "avatar/body/trail_hitboxes.h"
#include "avatar/bursts/burst_director.h"
#include "avatar/bursts/twin_bursts.h"
#include "avatar/hud/burst_bar.h"
#include "avatar/hud/health_bar.h"
#include "avatar/hud/message_slot.h"
#include "avatar/player.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

void DescribeState(Schema<Player>& s) {
    s.Field("instance", &Player::instance);
    s.Field("life", &Player::life);
    // Registered through a getter alone, with no address handed over, so the schema has nothing to
    // write to.
    s.Property("maxLife", [] { return Player::maxLife; });
    s.Field("invincible", &Player::invincible);
    s.Field("deathDefied", &Player::deathDefied);
    s.Field("verseDamage", &Player::verseDamage);
    s.Field("missDenied", &Player::missDenied);
    s.Field("jammed", &Player::jammed);

    s.Field("playerPos", &Player::playerPos);
    s.Field("lastPlayerPos", &Player::lastPlayerPos);
    s.Field("moveId", &Player::moveId);
    s.Field("docked", &Player::docked);
    // PlayerMotion counts a glide as either this flag or the next. IsGliding itself is not
    // registered here, so a reader of the schema has to combine the two.
    s.Field("movingToStart", &Player::movingToStart);
    s.Field("lastFrameMTS", &Player::lastFrameMTS);

    s.Field("heldBursts", &Player::heldBursts);
    s.Field("burst", &Player::burst);
    s.Field("characterBurst", &Player::characterBurst);
    s.Property("burstlength", [] { return Player::burstlength; });
    s.Field("burstbeat", &Player::burstbeat);
    s.Field("charBurstlength", &Player::charBurstlength);
    s.Field("burstCharacter", &Player::burstCharacter);
    s.Field("graceAutoBurst", &Player::graceAutoBurst);
    s.Field("accumulatedDamage", &Player::accumulatedDamage);
    s.Field("noviCharge", &Player::noviCharge);
    s.Field("blasterCount", &Player::blasterCount);
}

// Plain functions are passed by address, which works only while the name has one overload. Giving
// one of them a second overload means choosing between them in a lambda, as Damaged does.
void DescribeOperations(Schema<Player>& s) {
    s.Operation("getDamageValue", &Player::getDamageValue);
    // A script passes a type alone, or an amount and then a type.
    s.Operation("Damaged", [](DamageType first, std::optional<DamageType> type) {
        // With two arguments the first is really the amount, though it arrives typed as a
        // DamageType: an amount of 50 is cast back to the int 50 and `type` gives the kind. With
        // one argument `type` is empty and `first` is the kind itself.
        return type ? Player::Damaged(static_cast<int>(first), *type) : Player::Damaged(first);
    });
    s.Operation("Invincible", &Player::Invincible);
    s.Operation("setLife", &Player::setLife);
    s.Operation("Graze", &Player::Graze);
    s.Operation("healTick", &Player::healTick);
    s.Operation("BurstActivate", &Player::BurstActivate);
    s.Operation("forceBurstCount", &Player::forceBurstCount);
    s.Operation("regainBurst", &Player::regainBurst);
    s.Operation("InBurstWindow", &Player::InBurstWindow);
    s.Operation("initBurstSprite", &Player::initBurstSprite);
    s.Operation("PlaySound", &Player::PlaySound);
    s.Operation("playHitsound", &Player::playHitsound);
    s.Operation("handleSwap", &Player::handleSwap);
    s.Operation("inZone", &Player::inZone);
    s.Operation("NoviAbsorb", &Player::NoviAbsorb);
    s.Operation("ShootLaser", &Player::ShootLaser);
    s.Operation("SlashLaser", &Player::SlashLaser);
    s.Operation("ShowCountdown", &Player::ShowCountdown);
    s.Operation("ShowOverflow", &Player::ShowOverflow);
}

}  // namespace

void Player::Describe(Schema<Player>& s) {
    s.Field("figure", &Player::figure);
    s.Field("sounds", &Player::sounds);
    s.Field("steering", &Player::steering);
    s.Field("hitCircle", &Player::hitCircle);
    s.Field("trail", &Player::trail);
    s.Field("dockIndicator", &Player::dockIndicator);
    s.Field("dockCircle", &Player::dockCircle);
    s.Field("bursts", &Player::bursts);
    s.Field("beams", &Player::beams);
    s.Field("playerHealthbar", &Player::playerHealthbar);
    s.Field("playerBurstbar", &Player::playerBurstbar);
    s.Field("messages", &Player::messages);
    // From here on each getter asks the part that holds the value, so nothing is cached in Player.
    // The part must exist by the time the property is read.
    s.Property("hitboxMult", [](Player& player) { return player.hitCircle->Multiplier(); });
    s.Property("dockPos", [](Player& player) { return player.steering->Dock(); });
    s.Property("targetPos", [](Player& player) { return player.steering->Target(); });
    s.Property("snappedToFinger", [](Player& player) { return player.steering->HasCaughtUp(); });
    // The value is the result of ReleaseDelay, whatever the registered name suggests.
    s.Property("phantomTeleporting", [](Player& player) { return player.steering->ReleaseDelay(); });
    s.Property("burstCoroutineRunning", [](Player& player) { return player.playerBurstbar->IsAnimating(); });
    s.Property("lastUpdatedNoviBar", [](Player& player) { return player.playerBurstbar->RechargeShown(); });
    s.Property("burstOKSprite", [](Player& player) { return player.playerBurstbar->ReadyLabel(); });
    // This operation and the next take no player and go through `instance`, looked up when the
    // script calls and not when the schema is built. Calling them needs a live instance with its
    // parts in place.
    s.Operation("loadCharacterSprites", [] { instance->figure->LoadFrames(); });
    s.Operation("DarkstarTick", [] { instance->bursts->hitori->DarkstarTick(); });
    DescribeState(s);
    DescribeOperations(s);
}

}  // namespace vf
