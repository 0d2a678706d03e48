#pragma once

#include "platform/bullets/bullet_set.h"
#include "platform/physics/collider.h"

namespace vf {

/// Tests the bulk bullets against a collider at every physics step, while both are enabled.
class DanmakuCollider : public Component {
public:
    static void Describe(Schema<DanmakuCollider>& s);

    void OnFixedUpdate() override;

protected:
    /// Called for each bullet that touches, with the tag of the object it touches. It must not fire bullets.
    virtual void OnBulletContact(Bullet& bullet, const BulletType& type, const std::string& tag) = 0;

private:
    void OnWake() override;

    /// By default, the one on its own object.
    Ref<vf::Collider> Collider;
};

}  // namespace vf
