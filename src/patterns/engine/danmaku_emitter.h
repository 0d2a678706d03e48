#pragma once

#include <map>
#include <memory>

#include "platform/bullets/bullet_set.h"
#include "platform/scene/component.h"

namespace vf {

/// Fires and changes a boss's bulk bullets, which end with it. A type needs its set before anything else; a change acts
/// on the bullets that are alive at that set's next update.
class DanmakuEmitter final : public Component {
public:
    static void Describe(Schema<DanmakuEmitter>& s);

    void CreateSetFromType(const BulletType& type);
    bool HasSet(const BulletType* type) const { return bulletTypes.contains(type); }

    void Fire(const BulletType& type, Vec2 position, float angle, float speed, float angularSpeed);
    void ModifySpeed(const BulletType& type, float speed);
    /// With `alwaysOn`, present and future bullets turn by `angle` in every second.
    void ModifyAngle(const BulletType& type, float angle, bool alwaysOn);
    void ModifyColor(const BulletType& type, vf::Color color);
    void Destroy(const BulletType& type);
    BulletSet& GetPool(const BulletType& type) const { return *bulletTypes.at(&type); }

    /// Given to each bullet as it is fired.
    vf::Color Color;

private:
    void OnDestroy() override { bulletTypes.clear(); }

    std::map<const BulletType*, std::shared_ptr<BulletSet>> bulletTypes;
};

}  // namespace vf
