#include "menus/song_select/panes/outfit_pane.h"

#include <iterator>
#include <string_view>

#include "core/chart/chart.h"
#include "core/chart/song.h"
#include "menus/battle_setup/stat_ranks.h"
#include "menus/song_select/song_offer.h"
#include "menus/widgets/flashing_labels.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr Color kEnoughPower{0.3f, 0.3f, 0.3f};
constexpr Color kShortOfPower{0.65f, 0.2f, 0.2f};
constexpr Color kShortAtRankF{1, 0, 0};

constexpr float kPortraitHeight = 1000;
constexpr float kPortraitScale = 0.7f;
/// For the portraits that are drawn from further away, and for the one from closer up.
constexpr float kDistantScale = 0.91f;
constexpr float kCloseScale = 0.4f;

struct SecondPortrait {
    std::string_view character;
    Vec2 face;
};

constexpr SecondPortrait kSecondStagePortraits[] = {
    {"Grace", {485, 227}}, {"Sera", {488, 193}}, {"Zadadu", {530, 192}}, {"Hakuno", {515, 192}}};
constexpr Vec2 kSecondStrayCatFace{385, 278};
constexpr Vec2 kHitoriVipFace{432, 129};

/// A song's banner is written "sprite,x,y,scale".
struct Banner {
    explicit Banner(std::string_view text) {
        const auto fields = Split(text, ',');
        const auto number = [&](size_t field, float otherwise) {
            return field < fields.size() ? ParseFloat(fields[field]).value_or(otherwise) : otherwise;
        };
        sprite = Sprite::Find(fields[0]);
        position = {number(1, 0), number(2, 0)};
        scale = number(3, 1);
    }

    Sprite sprite;
    Vec2 position;
    float scale;
};

/// The boss at the end of the fourth chapter is a surprise.
bool IsBossSecret(std::string_view songCode) { return songCode == "lure" && IsLockedByStory(songCode); }

}  // namespace

void OutfitPane::Describe(Schema<OutfitPane>& s) {
    s.Field("enemyPWText", &OutfitPane::enemyPWText);
    s.Field("characterPWText", &OutfitPane::characterPWText);
    s.Field("characterImage", &OutfitPane::characterImage);
    s.Field("bossImage", &OutfitPane::bossImage);
    s.Field("ranks", &OutfitPane::ranks);
    s.Field("fNotif", &OutfitPane::fNotif);
    s.Field("hitoriVIP", &OutfitPane::hitoriVIP);
    s.Field("altOutfits", &OutfitPane::altOutfits);
}

void OutfitPane::Preload(const OfferedSong& offered) { Banner(offered.song->bannerfile).sprite.Preload(); }

void OutfitPane::Show(const Outfit& outfit, const OfferedSong& offered, const Chart& chart) {
    ShowPower(outfit, chart);
    ShowPortrait(PortraitOf(outfit));
    ShowBanner(offered);
    ranks->Show(outfit);
}

void OutfitPane::ShowPower(const Outfit& outfit, const Chart& chart) {
    enemyPWText->SetText(FormatNumber(chart.chartPW, "00"));
    characterPWText->SetText(FormatNumber(outfit.PW(), "00"));
    const bool fallsShort = outfit.PW() < chart.chartPW;
    characterPWText->color = !fallsShort ? kEnoughPower : HasRankF(outfit) ? kShortAtRankF : kShortOfPower;
    fNotif->setFlashing(fallsShort && HasRankF(outfit));
}

OutfitPane::Portrait OutfitPane::PortraitOf(const Outfit& outfit) const {
    if (outfit.name == "Summer Blaze" && Wardrobe::Crossdressing()) return {hitoriVIP, kHitoriVipFace, kPortraitScale};
    if (outfit.artID == 1 && outfit.name == "Stray Cat") return {altOutfits.back(), kSecondStrayCatFace, kCloseScale};
    if (outfit.artID == 1 && outfit.IsStageOutfit()) {
        for (size_t i = 0; i < std::size(kSecondStagePortraits); ++i)
            if (kSecondStagePortraits[i].character == outfit.character)
                return {altOutfits[i], kSecondStagePortraits[i].face, kPortraitScale};
    }
    const bool distant = outfit.name == "Dragon Maiden" || outfit.name == "Black Cat Blaster";
    return {Sprite::Find(outfit.spriteFile), Vec2(outfit.faceX, outfit.faceY), distant ? kDistantScale : kPortraitScale};
}

void OutfitPane::ShowPortrait(const Portrait& portrait) {
    characterImage->Owner().SetActive(static_cast<bool>(portrait.sprite));
    if (!portrait.sprite) return;
    characterImage->sprite = portrait.sprite;
    characterImage->pivot = Vec2(portrait.face.x, kPortraitHeight - portrait.face.y) / portrait.sprite.Size();
    characterImage->Owner().SetLocalScale(portrait.scale);
}

void OutfitPane::ShowBanner(const OfferedSong& offered) {
    const Banner banner(offered.song->bannerfile);
    bossImage->Owner().SetActive(banner.sprite && !IsBossSecret(offered.data->SongCode));
    bossImage->sprite = banner.sprite;
    bossImage->Owner().SetLocalPosition(banner.position);
    bossImage->Owner().SetLocalScale(banner.scale);
}

}  // namespace vf
