#pragma once

#include <array>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace vf {

class FNotif;
class Image;
class Label;
class Outfit;
class StatRanks;
struct Chart;
struct OfferedSong;

/// The match-up: the outfit in use, with its power and ranks, against the chosen song's boss.
class OutfitPane final : public Component {
public:
    static void Describe(Schema<OutfitPane>& s);

    /// Starts decoding the song's banner, so that turning the wheel to it stalls no frame.
    static void Preload(const OfferedSong& offered);

    void Show(const Outfit& outfit, const OfferedSong& offered, const Chart& chart);

private:
    struct Portrait {
        Sprite sprite;
        Vec2 face;  ///< In pixels from the picture's top left.
        float scale;
    };

    void ShowPower(const Outfit& outfit, const Chart& chart);
    Portrait PortraitOf(const Outfit& outfit) const;
    void ShowPortrait(const Portrait& portrait);
    void ShowBanner(const OfferedSong& offered);

    Ref<Label> enemyPWText, characterPWText;
    Ref<Image> characterImage, bossImage;
    Ref<StatRanks> ranks;
    Ref<FNotif> fNotif;
    Sprite hitoriVIP;
    /// The second portraits: the stage outfits of Grace, Sera, Zadadu and Hakuno, then Stray Cat.
    std::array<Sprite, 5> altOutfits;
};

}  // namespace vf
