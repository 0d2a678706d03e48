#include "platform/scene/picture_walk.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "core/chart/song_data.h"
#include "core/state/game_state.h"
#include "platform/reflect/yaml.h"
#include "platform/render/atlas_page.h"
#include "platform/render/sprite.h"
#include "progress/wardrobe/wardrobe.h"
#include "support/fresh_game.h"
#include "support/test_scene.h"

namespace vf {
namespace {

/// Starts with no page preloaded, and decodes what is preloaded as the window does.
struct PictureWalking : FreshGame, TestScene {
    PictureWalking() {
        AtlasPage::preloading = true;
        Sprite::ReleaseUnless([] {});
    }
    ~PictureWalking() override {
        Sprite::ReleaseUnless([] {});
        AtlasPage::preloading = false;
    }

    static void Walk(const std::string& yaml) {
        PictureWalk walk;
        walk.Walk(Blueprint::From(ParseYaml(yaml, "test.yaml")));
        walk.RunDeclared();
    }

    /// A page that is not being decoded never becomes ready. One is decoded in well under `seconds`.
    static bool Preloaded(std::string_view sprite, double seconds) {
        const Sprite picture = Sprite::Find(sprite);
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!picture.IsReady() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return picture.IsReady();
    }
};

TEST_F(PictureWalking, PreloadsWhatActiveObjectsWillDraw) {
    const struct {
        const char *yaml, *sprite;
        bool preloaded;
    } cases[] = {
        // A pool's template names its frames by the start of their names.
        {"{name: Pool, BeamPool: {curvyLaser: avatar/curve_laser}}", "avatar/beams/normal_0", true},
        {"{name: Pool, children: [{name: Idle, active: false, BeamPool: {curvyLaser: avatar/curve_laser}}]}",
         "avatar/beams/normal_0", false},
        // The same frames in a child of the scene's own wait until they are drawn.
        {"{name: Calibration, children: [{use: play/bursts}]}", "field/burst_tap00", false},
        {"{name: Trails, HoldTrails: {receptorDisplay: play/bursts}}", "field/burst_tap00", true},
        // A whole minigame behind an object that may never be shown.
        {"{name: Minigames, active: false, Mawaru: {content: minigame/stage}}", "minigame/backdrops/fair", false},
        // The song select's match-up names no portrait: the outfit in use decides it.
        {"{name: MatchUp, OutfitPane: {}}", "portraits/Grace/Attitude Mint", true},
        {"{name: MatchUp, OutfitPane: {}}", "portraits/Grace/Blue Moon", false},
        // The battle makes the current song's boss, whose template no field names, and no other.
        {"{name: GameManager, GameManager: {}}", "bosses/poler/body", true},
        {"{name: GameManager, GameManager: {}}", "bosses/diagram/body", false},
    };
    Wardrobe::loadOutfitData();
    Wardrobe::setTempOutfit("Grace", "Attitude Mint");
    GameState::SetCurrentSongData(SongData::Find("poler"));
    for (const auto& c : cases) {
        Sprite::ReleaseUnless([&] { Walk(c.yaml); });
        EXPECT_EQ(Preloaded(c.sprite, c.preloaded ? 5 : 0.5), c.preloaded) << c.yaml << " " << c.sprite;
    }
}

}  // namespace
}  // namespace vf
