#pragma once

#include "platform/bullets/danmaku_collider.h"

// What bulk bullets do to the avatar. Each of these goes beside a collider on an object with the tag that it names.
namespace vf {

/// "Player": a bullet hurts, and is spent.
class DestroyDanmakuCollider final : public DanmakuCollider {
public:
    static void Describe(Schema<DestroyDanmakuCollider>& s);

private:
    void OnBulletContact(Bullet& bullet, const BulletType& type, const std::string& tag) override;
};

/// "GrazeArea": a bullet grazes, and flies on.
class GrazeDanmakuCollider final : public DanmakuCollider {
public:
    static void Describe(Schema<GrazeDanmakuCollider>& s);

private:
    void OnBulletContact(Bullet& bullet, const BulletType& type, const std::string& tag) override;
};

/// "SeraExplosion" and "NoviFire": a bullet is wiped out, and feeds the fire.
class DeleteDanmakuCollider final : public DanmakuCollider {
public:
    static void Describe(Schema<DeleteDanmakuCollider>& s);

private:
    void OnBulletContact(Bullet& bullet, const BulletType& type, const std::string& tag) override;
};

}  // namespace vf
