#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class VerixDanmakuBase;

/// A boss's verses and its health in each: what the screens before and after a battle read.
struct BossVerses {
    static void Describe(Schema<BossVerses>& s);

    int MaxVerses() const { return static_cast<int>(VerseEnd.size()); }

    /// The beat at which each verse ends, which is the first of the next.
    std::vector<float> VerseEnd;
    /// How many verses the menus show on each difficulty; empty for all of them.
    std::vector<int> VerseCountOverrides;
    /// How many they show until the hidden ones are reached; 0 when none is hidden.
    int FakeVerseCount = 0;

    std::vector<float> MaxVerseHealth;
    /// Below zero in a verse that was emptied and hit again.
    std::vector<float> VerseHealth;
};

/// The opponent of a song. It registers itself as `GameState::Boss`, in place of any other.
class Boss final : public Component, public BossVerses {
public:
    static void Describe(Schema<Boss>& s);

    /// The verses that a boss template sets, without making the boss. There is no health in them.
    static BossVerses VersesOf(const Template& boss);
    /// Those of the boss in play or, once its scene is gone, as it left them.
    static const BossVerses& Latest();

    /// In the current verse; 0 until the health is initialised.
    float Health() const;
    float MaxHealth() const;
    void SetHealth(float health);

    /// Takes the maximum of each verse, and starts the current one.
    void initializeHealth(std::vector<float> newHealth);
    /// Corrects the maxima. Damage that has been dealt stays dealt.
    void updateHealth(std::vector<float> newHealth);
    /// Refills the current verse, and gives the avatar what it gets between verses.
    void StartVerse();
    /// `extended` marks a burst's damage, and `laserOffset` is where the avatar's beam lands.
    void Damage(float damage, bool extended = false, float laserOffset = 0);

    Ref<VerixDanmakuBase> danmaku;

private:
    void OnWake() override;
    void OnDestroy() override;
    void outfitSwap(std::string_view character, std::string_view outfit);

    static inline BossVerses departed;
};

}  // namespace vf
