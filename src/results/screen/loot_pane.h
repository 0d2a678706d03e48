#pragma once

#include <array>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "results/play_result.h"

namespace vf {

class ChallengePrinter;
class Image;
class Label;

/// The second page of the results: EXP, level bars, the challenge, and drops or a crown.
class LootPane final : public Component {
public:
    static void Describe(Schema<LootPane>& s);

    void Show(const PlayResult& result);
    /// Lets the bars fill, once the pane is in view.
    void Reveal();

private:
    /// The figures beside a level bar.
    struct Gain {
        static void Describe(Schema<Gain>& s);
        void Show(int exp, int bonus) const;

        Ref<Object> EXPLabel, bonusLabel;
        Ref<Label> EXPText, bonusText;
    };

    void ShowChallenge(const std::optional<Challenge>& challenge);
    void ShowLevels(const Rewards& rewards);
    void ShowDrops(const Rewards& rewards);

    Gain outfit, bond;
    Ref<Object> styleEXPBar, bondEXPBar, bondEXPBar2;

    Ref<ChallengePrinter> challengePrinter;
    Ref<Object> challengePane;
    Ref<Label> challengeText, challengeMultText;

    Ref<Label> damageDropText, expDropText;
    /// For each kind of material, the box of the folder's character and then that of the outfit's.
    std::array<Ref<Object>, 8> dropBoxes;
    Ref<Object> crownDrop;

    Ref<Image> levelUpFlash;
    Ref<Object> levelUpBanner;
    AudioClip levelUpSFX, lootSFX;
    bool hasLoot = false, levelUp = false;
};

}  // namespace vf
