/*
 * Keeps the coming notes in a queue and the flying rocks in a pool; CastleInit must fill the queue
 * before CastleUpdate can move notes from one to the other.
 */
#pragma once

#include <array>

#include "minigame/actors/backdrop.h"
#include "minigame/actors/rock.h"
#include "minigame/rules/cue_list.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"

namespace vf {

/// The chart's notes fly at a castle as burning rocks, from one direction for each lane.
class CastleSection final : public Section {
public:
    static void Describe(Schema<CastleSection>& s);

    void CastleInit();
    void CastleOn();
    void CastleUpdate();
    void CastleOff(bool instant);

private:
    // CueList sorts by a member called `fBeat`, so the name must stay. `lane` is a chart column
    // and indexes the four bearings.
    struct Note {
        float fBeat;
        int lane;
    };

    void OnWake() override;
    void Fly(Mawaru_Rock& rock) const;
    void Resolve(Mawaru_Rock& rock);
    int RocksAlive() const;
    bool IsSaved() const { return timesHitNearEnd == 0 && RocksAlive() == 0; }
    void CastleEnd();

    VoskPool<Mawaru_Rock> castleMeteors;
    Ref<Object> castleInner, castleRing;
    Ref<Backdrop> sky;
    Ref<Mawaru_Sprite> castlePrincess;
    Ref<Renderer> castleHeart;
    std::array<Ref<Object>, 4> castleArrows;

    CueList<Note> castleNoteData;
    int timesHitNearEnd = 0;
    // Keeps CastleUpdate from starting the ending again.
    bool castleEnded = false;
};

}  // namespace vf
