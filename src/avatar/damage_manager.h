#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace vf {

class DamageNumber;
class ParticleSystem;

/// Shows each hit on the boss as sparks and a floating number, from a pool that never grows.
class DamageManager final : public Component {
public:
    static void Describe(Schema<DamageManager>& s);

    /// `extended` is for the damage of a burst. `laserOffset` is the beam's, which picks the target of a twin boss.
    static void AssignDamage(float damage, bool extended, float laserOffset);

private:
    void OnWake() override;
    /// An idle one, or else the one that has been showing longest.
    DamageNumber& TakeNumber() const;

    static inline Ref<DamageManager> instance;

    Template damageNumbersPrefab;
    Ref<ParticleSystem> particles, particlesLeft, particlesRight;
    std::vector<Ref<DamageNumber>> damageNumbers;
};

}  // namespace vf
