/*
 * Queues a hand for each slash note that falls in one of two spans of the song, and plays those
 * hands against a fading backdrop. HighFiveInit fills handList; HighFiveUpdate then announces the
 * cues whose lead has come, takes a hand from the pool for each, and tells live hands how their
 * note ended. The pool must have been filled on waking, and the list before the song reaches its
 * beats.
 */
#include "minigame/sections/high_five_section.h"

#include <cmath>

#include "minigame/stage/play_screen.h"
#include "minigame/stage/stage_clock.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

constexpr ByDifficulty<float> kLeadIn{3, 3, 2.5f, 2.5f}, kSecondLeadIn{4, 4, 3, 3};

// Beat 900 lies between the spans that HighFiveInit accepts, so it is enough to tell the runs
// apart.
bool IsSecondRun() { return SongBeat() > 900; }

}  // namespace

void HighFiveSection::Describe(Schema<HighFiveSection>& s) {
    s.Field("handStuff", &HighFiveSection::handStuff);
    s.Field("scenery", &HighFiveSection::scenery);
    s.Field("highFiveCrowd", &HighFiveSection::highFiveCrowd);
    s.Field("hands", &HighFiveSection::hands);
    s.Operation("HighFive", &HighFiveSection::HighFive);
    s.Operation("HighFivesOn", &HighFiveSection::HighFivesOn);
    s.Operation("HighFivesOff", &HighFiveSection::HighFivesOff);
}

void HighFiveSection::HighFiveInit() {
    for (const auto& [beat, pos, angle, beatOffset] : PlayScreen::Slashes()) {
        // A script asks for a hand from below by adding an eighth of a beat to the note's lead.
        const float side = Repeat(beatOffset * 4, 1) >= 0.5f ? -1 : 1;
        // Both ends of each span are left out. As for the side, a beatOffset of 1.125 gives
        // Repeat(4.5, 1) = 0.5 and so -1, while 1.25 gives 0 and so 1.
        if ((beat > 151 && beat < 169) || (beat > 941 && beat < 1030)) HighFive(beat, pos.x, pos.y, angle, side);
    }
}

void HighFiveSection::HighFive(float beat, float x, float y, float angle, float direction) {
    handList.Add({beat, {x, y}, angle, direction});
}

void HighFiveSection::HighFivesOn() {
    handStuff->FadeIn(0);
    if (!IsSecondRun()) scenery->FadeIn(Beats(4));
}

void HighFiveSection::HighFiveUpdate() {
    for (const auto& hand : hands) {
        if (!hand->alive) continue;
        const PlayScreen::NoteState state = PlayScreen::SlashNoteState(hand->parentBeat);
        if (state == PlayScreen::NoteState::Hit) hand->Happy();
        if (state == PlayScreen::NoteState::Missed) hand->Sad();
    }
    // The absolute value turns the sine into hops: the crowd is down on the beat and 0.2 up
    // halfway to the next.
    highFiveCrowd->SetLocalPosition(Vec2(0, 0.2f * std::abs(std::sin(SongBeat() * kStagePi))));
    const float lead = ForDifficulty(IsSecondRun() ? kSecondLeadIn : kLeadIn);
    // The hand is given 0.6 of the lead, so a lead of 2.5 beats becomes the length of 1.5.
    handList.Announce(SongBeat(), lead,
                      [&](const HighFiveHand& hand) { hands.GetOne().Init(hand, Beats(0.6f * lead)); });
}

void HighFiveSection::HighFivesOff(bool instant) {
    scenery->FadeOut(Beats(4));
    handStuff->FadeOut(0, instant ? 0 : Beats(6));
}

}  // namespace vf
