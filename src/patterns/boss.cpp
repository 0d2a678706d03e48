/*
 * Keeps the boss's health for each verse and prepares the avatar whenever a verse starts.
 * initializeHealth has to come first, since it sizes the lists that SetHealth indexes with a
 * bounds check. Damage then lowers the current verse's entry, also below zero, where hits gain a
 * bonus that depends on outfit and star.
 */
#include "patterns/boss.h"

#include <algorithm>
#include <utility>

#include "avatar/damage_manager.h"
#include "avatar/player.h"
#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "patterns/verix_danmaku_base.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/outfit.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

/// The one lesson that has a burst to spend.
constexpr int kBurstLesson = 3;

/// Story battles in which a partner takes over for the second verse.
struct Duet {
    std::string_view songCode, lead, partner;
};
constexpr Duet kDuets[] = {{"quicksilver", "Hakuno", "Zadadu"}, {"insomnia", "Grace", "Sera"}};

float InCurrentVerse(const std::vector<float>& perVerse) {
    // A verse beyond the list reads as 0, which covers the time before the health is set.
    return GameState::CurrentVerse < std::ssize(perVerse) ? perVerse[GameState::CurrentVerse] : 0;
}

void RefillLife(const Outfit& outfit) {
    if (Player::characterBurst && Wardrobe::Character() == "Zadadu" && outfit.ability == "Reactor") return;
    // Ranks above C refill fully, those above F regain a third and F gets nothing. With a maximum
    // of 90, a life of 70 becomes 90 and not 100.
    if (outfit.HP() > OutfitRank::C || GameState::Tutorial || GameState::IsAngelMode())
        Player::setLife(Player::maxLife);
    else if (outfit.HP() > OutfitRank::F)
        Player::setLife(std::min(Player::life + Player::maxLife / 3, Player::maxLife));
}

void RefillBursts(const Outfit& outfit) {
    // The challenge is tested first, so it leaves no bursts even in the tutorial.
    if (GameState::IsChallenge("Silence"))
        Player::forceBurstCount(0);
    else if (GameState::Tutorial)
        Player::forceBurstCount(GameState::CurrentVerse == kBurstLesson ? 1 : 0);
    else if ((outfit.SPC() > OutfitRank::C || GameState::IsAngelMode()) && outfit.ability != "Vim")
        Player::regainBurst();
}

void FitOutfitToSong() { Wardrobe::Outfit().calculateSongMods(*GameState::CurrentSongData, *GameState::CurrentChart); }

/// What damage is multiplied by once the verse is emptied.
float OverflowBonus() {
    const OutfitRank attack = Wardrobe::Outfit().ATK();
    const float base = attack < OutfitRank::B ? 1.25f : 1.35f;
    // Only ranks above A gain from the star: 1.6 with gold, 1.5 with silver, otherwise 1.35.
    if (attack <= OutfitRank::A) return base;
    const Star star = GameState::CurrentStar();
    return base + (star == Star::GOLD ? 0.25f : star == Star::SILVER ? 0.15f : 0);
}

}  // namespace

void Boss::Describe(Schema<Boss>& s) {
    s.Base<BossVerses>();
    s.Field("danmaku", &Boss::danmaku);
    s.Property("Health", &Boss::Health, &Boss::SetHealth);
    s.Property("MaxHealth", &Boss::MaxHealth);
    s.Operation("StartVerse", &Boss::StartVerse);
    s.Operation("Damage", &Boss::Damage);
    s.Operation("initializeHealth", &Boss::initializeHealth);
    s.Operation("updateHealth", &Boss::updateHealth);
}

void Boss::OnWake() {
    if (GameState::Boss) GameState::Boss->Owner().Destroy();
    GameState::Boss = this;
}

// The assignment copies just the BossVerses part, which Latest returns once no boss is registered.
void Boss::OnDestroy() { departed = *this; }

float Boss::Health() const { return InCurrentVerse(VerseHealth); }
float Boss::MaxHealth() const { return InCurrentVerse(MaxVerseHealth); }
void Boss::SetHealth(float health) { VerseHealth.at(GameState::CurrentVerse) = health; }

void Boss::initializeHealth(std::vector<float> newHealth) {
    VerseHealth = MaxVerseHealth = std::move(newHealth);
    for (size_t i = 0; i < VerseHealth.size(); ++i)
        Log::Info("Verse {} HP calculated and set as {}.", i + 1, ShortestText(MaxVerseHealth[i]));
    StartVerse();
}

void Boss::updateHealth(std::vector<float> newHealth) {
    for (size_t i = 0; i < VerseHealth.size(); ++i) {
        // With a maximum of 1000 and 700 left, a new maximum of 1200 gives 900, so 300 stay dealt.
        // The old maxima are needed here and are replaced only after the loop.
        VerseHealth[i] += newHealth.at(i) - MaxVerseHealth[i];
        Log::Info("Verse {} HP finalized  to {}.", i + 1, ShortestText(VerseHealth[i]));
    }
    MaxVerseHealth = std::move(newHealth);
}

void Boss::StartVerse() {
    SetHealth(MaxHealth());
    RefillLife(Wardrobe::Outfit());
    RefillBursts(Wardrobe::Outfit());
    Player::jammed = Player::missDenied = Player::verseDamage = false;

    for (const Duet& duet : kDuets)
        if (GameState::StoryBattle && GameState::CurrentSongData->SongCode == duet.songCode)
            outfitSwap(GameState::CurrentVerse == 1 ? duet.partner : duet.lead, "Stage");
    // This is tested after the swap, so the ability of the character now in play decides.
    if (Wardrobe::Outfit().ability == "Divinity") {
        FitOutfitToSong();
        Player::initBurstSprite();
    }
}

void Boss::outfitSwap(std::string_view character, std::string_view outfit) {
    Wardrobe::setTempOutfit(character, outfit);
    FitOutfitToSong();
    Player::handleSwap();
}

void Boss::Damage(float damage, bool extended, float laserOffset) {
    // The health before the hit decides. With 10 left, a hit of 30 gets no bonus, promotes the
    // star and leaves -20; at a bonus of 1.35, a further hit of 10 leaves -33.5.
    const float health = Health();
    if (health <= 0)
        damage *= OverflowBonus();
    else if (health - damage <= 0)
        Player::ShowOverflow(GameState::PromoteStar());
    SetHealth(health - damage);
    // The lite graphics setting skips this call, but the health has already changed.
    if (!GameState::GFXLite) DamageManager::AssignDamage(damage, extended, laserOffset);
}

}  // namespace vf
