#include "patterns/engine/danmaku_emitter.h"

#include <stdexcept>

#include "platform/bullets/danmaku_manager.h"
#include "platform/scene/describe.h"

namespace vf {
namespace {

void ChangeOnce(BulletSet& set, auto change) {
    const auto modifier = [change](std::span<Bullet> bullets, float) { std::ranges::for_each(bullets, change); };
    set.AddModifier(modifier, BulletSet::Repeat::Once);
}

}  // namespace

void DanmakuEmitter::Describe(Schema<DanmakuEmitter>& s) { s.Field("Color", &DanmakuEmitter::Color); }

void DanmakuEmitter::CreateSetFromType(const BulletType& type) {
    if (HasSet(&type)) throw std::logic_error("the bullet type has a set already");
    bulletTypes.emplace(&type, DanmakuManager::Current()->CreateSet(type));
}

void DanmakuEmitter::Fire(const BulletType& type, Vec2 position, float angle, float speed, float angularSpeed) {
    GetPool(type).Fire(position, angle, speed, angularSpeed, Color);
}

void DanmakuEmitter::ModifySpeed(const BulletType& type, float speed) {
    ChangeOnce(GetPool(type), [speed](Bullet& bullet) { bullet.speed = speed; });
}

void DanmakuEmitter::ModifyAngle(const BulletType& type, float angle, bool alwaysOn) {
    const auto modifier = [=](std::span<Bullet> bullets, float seconds) {
        const Vec2 turn = Direction(alwaysOn ? angle * seconds : angle);
        for (Bullet& bullet : bullets) bullet.Turn(turn);
    };
    GetPool(type).AddModifier(modifier, alwaysOn ? BulletSet::Repeat::Always : BulletSet::Repeat::Once);
}

void DanmakuEmitter::ModifyColor(const BulletType& type, vf::Color color) {
    ChangeOnce(GetPool(type), [paint = GetPool(type).Paint(color)](Bullet& bullet) { bullet.color = paint; });
}

void DanmakuEmitter::Destroy(const BulletType& type) {
    ChangeOnce(GetPool(type), [](Bullet& bullet) { bullet.destroyed = true; });
}

}  // namespace vf
