#pragma once

#include "patterns/verix_danmaku_base.h"

namespace vf {

/// The tutorial's boss. Its rings stop for a beat, to give a beginner time to find the gap or to dash through.
class Tutorial final : public VerixDanmakuBase {
public:
    static void Describe(Schema<Tutorial>& s);

private:
    void CreateEasyPatterns() override;
    void PointTheWay();
    void GappedRing(float beat, std::initializer_list<float> gaps);
    void OvalRing(float beat);
    void SweepingLaser(float firstStep, float delay);
};

}  // namespace vf
