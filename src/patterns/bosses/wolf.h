#pragma once

#include "patterns/verix_danmaku_base.h"

namespace vf {

/// A short fight that is the same on every difficulty, but for a little scatter. It has no script, no targets and no
/// practice start.
class Wolf final : public VerixDanmakuBase {
public:
    static void Describe(Schema<Wolf>& s);

private:
    void OnStart() override;
    void Volleys(float from, float to, Type outer, Type inner);
    void LaserCage();
};

}  // namespace vf
