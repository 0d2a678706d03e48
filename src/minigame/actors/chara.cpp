/*
 * Dresses a sprite as the character in use and handles its facing and its death. OnWake picks that
 * character's four pictures out of the shared sheet, and the Anim ranges in the header index the
 * resulting frames.
 */
#include "minigame/actors/chara.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "minigame/actors/motions.h"
#include "minigame/stage/play_screen.h"
#include "platform/scene/describe.h"
#include "progress/wardrobe/wardrobe.h"

namespace vf {
namespace {

constexpr std::array<std::string_view, 5> kCharacters{"Grace", "Sera", "Zadadu", "Hakuno", "Hitori"};
constexpr int kPicturesEach = 4;

}  // namespace

void Chara::Describe(Schema<Chara>& s) {
    s.Base<Mawaru_Sprite>();
    s.Field("charaSprites", &Chara::charaSprites);
    s.Field("dead", &Chara::dead);
}

int Chara::Current() {
    const auto found = std::ranges::find(kCharacters, Wardrobe::Character());
    // A character that isn't in the list is shown as the first one.
    return found == kCharacters.end() ? 0 : static_cast<int>(found - kCharacters.begin());
}

void Chara::OnWake() {
    // Character 2 gets pictures 8, 9, 8, 10 and 11. Standing is repeated between the strides, so
    // frames 0 to 3 make the run and frame 4 is the hurt one.
    for (const int picture : {0, 1, 0, 2, 3}) frames.push_back(charaSprites.at(kPicturesEach * Current() + picture));
    SetAnim(kIdle);
}

void Chara::Face(int direction) {
    if (direction != 0) flipX = direction > 0;
}

void Chara::Die() {
    // Keeps one character from costing more than one hit.
    if (dead) return;
    dead = true;
    Flinch(Owner());
    SetAnim(kDed);
    PlayScreen::HurtPlayer();
}

}  // namespace vf
