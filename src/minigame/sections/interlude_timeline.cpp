/*
 * Holds the score of the interludes and puts it on the stage's timeline. Each builder returns a
 * list of cues whose beats are relative, so one list can serve several places in the song.
 * Schedule pairs the lists with their starting beats, adds the two and registers every cue, with
 * an end beat if it persists and as a one-shot if not.
 */
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "minigame/sections/interlude_section.h"
#include "minigame/stage/vosk_nuke.h"

namespace vf {
namespace {

using Parade = InterludeSection;

/// An operation and the beat until which it persists, both counted from the start of its interlude.
struct Cue {
    // It may be negative: -1 is one beat before the interlude starts.
    float beat;
    // Takes a pointer to a member function as well as the lambdas made below, since both can be
    // called with a Parade&.
    std::function<void(Parade&)> operation;
    std::optional<float> persist = {};
};
using Interlude = std::vector<Cue>;

auto Walk(float x, float beats, float stepsPerBeat = 1) {
    // The arguments are captured by value because the cue runs long after this call has returned.
    return [=](Parade& parade) { parade.DCatWalkTo(x, beats, stepsPerBeat); };
}
auto Sign(int tempo, float stayBeats) {
    return [=](Parade& parade) { parade.SignPost(tempo, stayBeats); };
}
auto Hue(float degrees) {
    return [=](Parade& parade) { parade.TileHue(degrees); };
}

Interlude Opening() {
    // The cat reaches the middle at beat 13, rests for two beats, then leaves at two steps a beat.
    return {{1, &Parade::PlanetsWalk, 16}, {1, &Parade::TilesUp, 16}, {8, Walk(0, 5), 16},
            {15, &Parade::TilesDown, 16},  {15, Walk(5, 2, 2), 16},   {24, &Parade::TransitionOffQ}};
}

Interlude InBetweenGames() {
    return {{-1, &Parade::PlanetsWalk, 1}, {-1, &Parade::TilesUp, 1}, {4, &Parade::TilesDown, 6}};
}

Interlude InBetweenGames2() {
    return {{-1, &Parade::PlanetsWalk, 1},
            {-1, &Parade::TilesUp, 1},
            {4, &Parade::DCatReset, 8},
            {5, Walk(3.5f, 6), 8},
            {11, &Parade::TilesDown, 14}};
}

Interlude InBetweenGames3() {
    return {{-1, &Parade::TilesUp, 1},
            {3, &Parade::DCatReset, 4},
            {3, Walk(3.5f, 6), 4},
            {5, &Parade::PlanetsWalk, 8},
            {11, &Parade::TilesDown, 14}};
}

Interlude SpeedUp(int tempo, float hue, float tilesDown = 11) {
    // The times interlock. The reset at -0.1 precedes the walk at 0, that walk ends at 3.9, just
    // before the roar at 4, and the roar's four beats end as the second walk starts at 8.
    return {{-1, &Parade::TilesUp, 1},    {-0.1f, &Parade::DCatReset, 4},
            {0, Sign(tempo, 4), 5},       {0, &Parade::SpeedUpTextOn, 8},
            {0, Walk(0, 3.9f), 9},        {2, Hue(hue)},
            {4, &Parade::DCatRoar, 9},    {4, &Parade::RabbitsDoubleSpeed},
            {7, &Parade::PlanetsWalk, 9}, {8, &Parade::SpeedUpTextOff},
            {8, Walk(3.5f, 4), 9},        {tilesDown, &Parade::TilesDown, tilesDown + 3}};
}

Interlude SpeedUp4() {
    // The cat is a lion from the start and does not roar. The doubling waits until 0.01 because
    // SpeedUpTextOn, on beat 0, sets the rabbits back to single speed.
    return {{-1, &Parade::TilesUp, 1},
            {-0.1f, &Parade::DCatReset, 4},
            {0, Sign(200, 8), 5},
            {0, &Parade::SpeedUpTextOn, 8},
            {0, &Parade::DCatLion, 9},
            {0.01f, &Parade::RabbitsDoubleSpeed},
            {2, Hue(240)},
            {3, Walk(3.5f, 6), 4},
            {7, &Parade::PlanetsWalk, 9},
            {11, &Parade::TilesDown, 14},
            {12, &Parade::SpeedUpTextOff}};
}

Interlude SpeedUp5() {
    // The roar and both walks come four beats later than in SpeedUp, and the tiles stay up until
    // beat 27.
    return {{-1, &Parade::TilesUp, 1},
            {-0.1f, &Parade::DCatReset, 4},
            {0, &Parade::SpeedUpTextOn, 16},
            {4, Walk(0, 3.9f), 13},
            {6, Hue(320)},
            {8, Sign(185, 8), 9},
            {8, &Parade::DCatRoar, 13},
            {8, &Parade::RabbitsDoubleSpeed},
            {12, Walk(3.5f, 4), 13},
            {15, &Parade::PlanetsWalk, 16},
            {16, &Parade::SpeedUpTextOff},
            {27, &Parade::TilesDown, 30}};
}

}  // namespace

void InterludeSection::Schedule(VoskNuke& stage) {
    const std::pair<Interlude, std::vector<float>> programme[] = {
        {Opening(), {0}},
        {InBetweenGames(), {41, 65, 89, 145, 169, 241, 281}},
        {InBetweenGames2(), {377, 425, 601, 770, 818}},
        {InBetweenGames3(), {473, 649, 866}},
        {SpeedUp(155, 70), {113}},
        {SpeedUp(170, 155), {209}},
        {SpeedUp(185, 200, 19), {321}},
        {SpeedUp4(), {553}},
        {SpeedUp5(), {697}},
    };
    // An end is a beat as well, not a length. For the start at 377, the reset with beat 4 and
    // persist 8 runs at 381 and persists until 385. The callbacks hold a reference to this
    // section, which must outlive them.
    for (const auto& [interlude, starts] : programme)
        for (const float start : starts)
            for (const Cue& cue : interlude)
                stage.At(start + cue.beat, std::bind_front(cue.operation, std::ref(*this)),
                         cue.persist ? start + *cue.persist : ActionEntry::kOneShot);
}

}  // namespace vf
