#pragma once

#include <vector>

#include "minigame/actors/coin.h"
#include "minigame/actors/markers.h"
#include "minigame/actors/missile.h"
#include "minigame/actors/walker.h"
#include "minigame/rules/cue_list.h"
#include "minigame/stage/section.h"
#include "minigame/stage/vosk_pool.h"

namespace vf {

/// Walk about a board and pick up every coin, between spikes and passing planets.
class CoinSection final : public Section {
public:
    /// The entry of a pair of planets.
    struct Crossing {
        float fBeat;
        Vec2 pos, spd;
    };

    static void Describe(Schema<CoinSection>& s);

    void CoinOn() { SlideIn(5); }
    void CoinUpdate();
    void CoinOff(bool instant);
    void CoinCheckStatus();

private:
    void OnWake() override;
    void Launch(const Crossing& crossing);
    bool IsHit() const;

    Ref<Walker> player;
    Ref<Object> levels;
    VoskPool<Mawaru_Planet> coinPlanets;
    VoskPool<Renderer> coinWarning;

    std::vector<Ref<Mawaru_Coin>> coins;
    std::vector<Ref<Mawaru_Spike>> coinSpikes;
    CueList<Crossing> coinDanmaku;
};

}  // namespace vf
