#include "patterns/engine/arsenal.h"

#include "platform/reflect/schema.h"
#include "platform/reflect/yaml.h"

namespace vf {

void BulletKind::Describe(Schema<BulletKind>& s) {
    s.Base<BulletType>();
    s.Field("useImages", &BulletKind::useImages);
}

void Arsenal::Describe(Schema<Arsenal>& s) {
    s.Field("bullets", &Arsenal::bullets);
    s.Field("markers", &Arsenal::markers);
    s.Field("objectBullet", &Arsenal::objectBullet);
    s.Field("laser", &Arsenal::laser);
    s.Field("dashNote", &Arsenal::dashNote);
    s.Field("slashNote", &Arsenal::slashNote);
}

Arsenal Arsenal::Load(const BulletKinds& ownBullets) {
    auto arsenal = FromValue<Arsenal>(LoadYaml("tables/arsenal.yaml"));
    for (const auto& [name, kind] : ownBullets) {
        if (!arsenal.bullets.contains(name)) throw LoadError("there is no kind of bullet '" + name + "'");
        if (kind.sprite)
            arsenal.bullets[name] = kind;
        else
            arsenal.bullets.erase(name);
    }
    return arsenal;
}

}  // namespace vf
