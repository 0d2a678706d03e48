/*
 * Fills the match-up between the player's outfit and the boss of the chosen song, and loads its
 * pictures ahead of time. PreloadPictures and LoadBanners are static and need no pane, so they can
 * run before one is shown. Show then redraws the whole pane from its arguments and keeps nothing
 * between calls.
 */
#include "menus/song_select/panes/outfit_pane.h"

#include <string_view>

#include "core/chart/chart.h"
#include "core/chart/song.h"
#include "menus/battle_setup/stat_ranks.h"
#include "menus/song_select/song_offer.h"
#include "menus/widgets/flashing_labels.h"
#include "platform/base/numbers.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/scene/describe.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"
#include "progress/wardrobe/wardrobe.h"
#include "progress/widgets/outfit_art.h"
#include "progress/widgets/song_banner.h"

namespace vf {
namespace {

constexpr Color kEnoughPower{0.3f, 0.3f, 0.3f};
constexpr Color kShortOfPower{0.65f, 0.2f, 0.2f};
constexpr Color kShortAtRankF{1, 0, 0};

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
}

void OutfitPane::PreloadPictures() { ArtOf(Wardrobe::Outfit(), Wardrobe::Crossdressing()).sprite.Preload(); }

void OutfitPane::LoadBanners(const std::vector<OfferedSong>& offer) {
    if (!Window::IsOpen()) return;
    // Started together, the pages decode side by side.
    for (const OfferedSong& offered : offer) SongBanner(offered.song->bannerfile).sprite.Preload();
    // A second loop, so that every page has been asked for before the first texture is prepared.
    // In a single loop, later pages would start only after earlier ones were done. Songs whose
    // banner has no sprite are skipped.
    for (const OfferedSong& offered : offer)
        if (const Sprite banner = SongBanner(offered.song->bannerfile).sprite) banner->texture->Prepare();
}

void OutfitPane::Show(const Outfit& outfit, const OfferedSong& offered, const Chart& chart) {
    ShowPower(outfit, chart);
    ShowFace(*characterImage, outfit, Wardrobe::Crossdressing());
    SongBanner(offered.song->bannerfile).ShowOn(*bossImage);
    // Comes after ShowOn so that hiding has the last word. Nothing here turns the image on again
    // for the next song.
    if (IsBossSecret(offered.data->SongCode)) bossImage->Owner().SetActive(false);
    ranks->Show(outfit);
}

void OutfitPane::ShowPower(const Outfit& outfit, const Chart& chart) {
    enemyPWText->SetText(FormatNumber(chart.chartPW, "00"));
    characterPWText->SetText(FormatNumber(outfit.PW(), "00"));
    // Equal power is enough: 50 against 50 does not fall short, 49 does.
    const bool fallsShort = outfit.PW() < chart.chartPW;
    characterPWText->color = !fallsShort ? kEnoughPower : HasRankF(outfit) ? kShortAtRankF : kShortOfPower;
    // Called with false as well, which ends the flashing left from an earlier outfit or chart.
    fNotif->setFlashing(fallsShort && HasRankF(outfit));
}

}  // namespace vf
