/*
 * Names the fields of a bullet type for its schema and works out the drawn size.
 */
#include "platform/bullets/bullet_type.h"

#include "platform/reflect/schema.h"

namespace vf {

void BulletType::Describe(Schema<BulletType>& s) {
    s.Field("sprite", &BulletType::sprite);
    s.Field("color", &BulletType::color);
    s.Field("radius", &BulletType::radius);
    s.Field("scale", &BulletType::scale);
    s.Field("rotates", &BulletType::rotates);
    s.Field("VoidBullet", &BulletType::VoidBullet);
}

// 64 pixels at 32 per unit and scale 0.5 cover 1 unit.
Vec2 BulletType::Size() const { return sprite ? sprite->size / sprite->pixelsPerUnit * scale : Vec2(0); }

}  // namespace vf
