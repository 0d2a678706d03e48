#include "patterns/engine/danmaku_emitter.h"

#include <stdexcept>

#include "platform/bullets/danmaku_manager.h"
#include "platform/scene/describe.h"

namespace vf {

void DanmakuEmitter::Describe(Schema<DanmakuEmitter>& s) { s.Field("Color", &DanmakuEmitter::Color); }

void DanmakuEmitter::CreateSetFromType(const BulletType& type) {
    if (HasSet(&type)) throw std::logic_error("the bullet type has a set already");
    bulletTypes.emplace(&type, DanmakuManager::Current()->CreateSet(type));
}

void DanmakuEmitter::Fire(const BulletType& type, Vec2 position, float angle, float speed, float angularSpeed) {
    GetPool(type).Fire(position, angle, speed, angularSpeed, Color);
}

void DanmakuEmitter::ModifySpeed(const BulletType& type, float speed) { GetPool(type).pending.speed = speed; }

void DanmakuEmitter::ModifyAngle(const BulletType& type, float angle, bool alwaysOn) {
    BulletSet& set = GetPool(type);
    (alwaysOn ? set.steadyTurn : set.pending.turn) += angle;
}

void DanmakuEmitter::ModifyColor(const BulletType& type, vf::Color color) {
    BulletSet& set = GetPool(type);
    set.pending.color = set.Paint(color);
}

void DanmakuEmitter::Destroy(const BulletType& type) { GetPool(type).pending.destroy = true; }

}  // namespace vf
