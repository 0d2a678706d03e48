#pragma once

#include "minigame/actors/missile.h"
#include "minigame/actors/walker.h"
#include "minigame/rules/cue_list.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"

namespace vf {

/// Step up and down out of the way of planets and cats. Only the first hit costs anything: half a mine.
class Finale2Section final : public Section {
public:
    enum class Kind { Planets, Cat };
    struct Spawn {
        float fBeat;
        Kind type;
        Vec2 pos;  ///< A cat's y counts from the character's feet.
        float speed;
    };

    static void Describe(Schema<Finale2Section>& s);

    void Finale2On() { SlideIn(); }
    void Finale2Update();
    void Finale2Off(bool instant) { SlideOut(instant); }

private:
    void OnWake() override;
    void Launch(const Spawn& spawn);
    void Meet(Missile& missile, float reach);

    Ref<Walker> player;
    VoskPool<Mawaru_Planet> finale2Planets;
    VoskPool<Mawaru_Cat> finale2Cats;
    VoskPool<Renderer> finale2Warning;

    CueList<Spawn> finale2Danmaku;
    bool hasBeenHit = false;
};

}  // namespace vf
