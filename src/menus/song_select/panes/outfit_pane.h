#pragma once

#include <vector>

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
    /// The portrait of the outfit in use, which the pane shows on its first frame.
    static void PreloadPictures();

    /// For while the gates are shut, so that turning the wheel stalls no frame.
    static void LoadBanners(const std::vector<OfferedSong>& offer);

    void Show(const Outfit& outfit, const OfferedSong& offered, const Chart& chart);

private:
    void ShowPower(const Outfit& outfit, const Chart& chart);

    Ref<Label> enemyPWText, characterPWText;
    Ref<Image> characterImage, bossImage;
    Ref<StatRanks> ranks;
    Ref<FNotif> fNotif;
};

}  // namespace vf
