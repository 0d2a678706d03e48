/*
 * Sends planets and cats across the stage on song beats and takes half a mine for the first touch.
 * Waking fills the three pools and loads the spawn list for the difficulty. Each Finale2Update
 * launches the due spawns, flies and tests the missiles of both pools, and moves the character
 * last. The flag hasBeenHit is shared by both pools, so a hit by a cat also ends the danger from
 * planets.
 */
#include "minigame/sections/finale2_section.h"

#include <algorithm>
#include <vector>

#include "minigame/actors/motions.h"
#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/base/random.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

using enum Finale2Section::Kind;

// The rows are 1.3 apart and a planet reaches 0.5 to either side, so planets in neighbouring rows
// leave a gap of 0.3 between their reaches.
constexpr float kLow = 3.2f, kMiddle = 4.5f, kHigh = 5.8f;

// clang-format off
const ByDifficulty<std::vector<Finale2Section::Spawn>> kSpawns{{
    {{976, Planets, {-4, kLow}, 1}, {982, Planets, {-4, kMiddle}, 1.5f}, {986, Cat, {8, 0}, -3.5f},
     {994, Planets, {4, kHigh}, -1.5f}, {998, Cat, {-8, 0}, 3.5f}},

    {{976, Planets, {-4, kLow}, 1.5f}, {986, Cat, {8, 0}, -4}, {994, Planets, {4, kHigh}, -2},
     {994, Planets, {4, kLow}, -2}, {998, Cat, {-8, 0}, 4}},

    {{976, Planets, {-4, kLow}, 1.5f}, {982, Cat, {-8, 0}, 4.5f}, {986, Planets, {4, kMiddle}, -2},
     {988, Cat, {8, 0}, -4.5f}, {994, Planets, {-4, kHigh}, 2}, {998, Cat, {8, 0}, -4.5f},
     {1000, Planets, {-4, kMiddle}, 2}},

    {{976, Planets, {-4, kMiddle}, 3},
     {982, Planets, {-4, kLow}, 3}, {982, Planets, {-4, kHigh}, 3}, {982, Cat, {8, 0}, -5.5f},
     {986, Planets, {-4, kMiddle}, 3},
     {990, Planets, {-4, kLow}, 3}, {990, Planets, {-4, kHigh}, 3}, {990, Cat, {8, 0}, -5.5f},
     {994, Planets, {-4, kMiddle}, 3},
     {998, Planets, {-4, kLow}, 3}, {998, Planets, {-4, kHigh}, 3}, {998, Cat, {8, 0}, -5.5f}},
}};
// clang-format on

constexpr float kFirstMoveBeat = 978;
constexpr float kCatReach = 0.6f, kPlanetReach = 0.5f;
constexpr float kWarningEdge = 2.2f;
constexpr float kEmojiChance = 0.1f;

}  // namespace

void Finale2Section::Describe(Schema<Finale2Section>& s) {
    s.Base<Section>();
    s.Field("player", &Finale2Section::player);
    s.Field("finale2Planets", &Finale2Section::finale2Planets);
    s.Field("finale2Cats", &Finale2Section::finale2Cats);
    s.Field("finale2Warning", &Finale2Section::finale2Warning);
    // Reads 1 after the hit and 0 before it; it is a flag in the form of a number, not a time that
    // runs down.
    s.Property("finale2IFrames", [](Finale2Section& self) { return self.hasBeenHit ? 1.f : 0.f; });
    s.Operation("Finale2On", &Finale2Section::Finale2On);
    s.Operation("Finale2Off", &Finale2Section::Finale2Off);
}

void Finale2Section::OnWake() {
    Section::OnWake();
    finale2Planets.Fill(stuff);
    finale2Cats.Fill(stuff);
    finale2Warning.Fill(stuff);
    finale2Danmaku = CueList(ForDifficulty(kSpawns));
}

void Finale2Section::Finale2Update() {
    finale2Danmaku.Run(SongBeat(), [this](const Spawn& spawn) { Launch(spawn); });
    for (const auto& cat : finale2Cats) Meet(*cat, kCatReach);
    for (const auto& planets : finale2Planets) Meet(*planets, kPlanetReach);
    player->WalkControls(ReadLanes(SongBeat() < kFirstMoveBeat));
}

void Finale2Section::Launch(const Spawn& spawn) {
    if (spawn.type == Planets) {
        Mawaru_Planet& planets = finale2Planets.GetOne();
        planets.Launch(spawn.pos, {spawn.speed, 0});
        planets.ShowEmoji(Random::Float() < kEmojiChance);
        return;
    }
    // The height of the feet is read once, at launch, and the velocity has no vertical part, so a
    // later step up or down takes the character off the cat's line.
    const Vec2 start = spawn.pos + Vec2(0, player->Feet().y);
    Mawaru_Cat& cat = finale2Cats.GetOne();
    cat.Launch(start, {spawn.speed, 0});
    cat.cat->flipX = start.x > 0;
    FlashWarning(finale2Warning.GetOne().Owner(), {std::clamp(start.x, -kWarningEdge, kWarningEdge), start.y});
}

void Finale2Section::Meet(Missile& missile, float reach) {
    // Flying comes before the test for an earlier hit, so missiles keep crossing the stage after
    // the character has been struck.
    missile.Fly();
    if (hasBeenHit || !missile.Touches(player->Feet(), reach)) return;
    hasBeenHit = true;
    Flinch(player->chara->Owner());
    PlayScreen::HurtPlayer(DamageType::HalfMine);
}

}  // namespace vf
