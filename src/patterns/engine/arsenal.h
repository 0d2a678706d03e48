#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "platform/bullets/bullet_type.h"
#include "platform/scene/template.h"

namespace vf {

/// A sort of bullet, as bulk bullets and object bullets both take it.
struct BulletKind : BulletType {
    static void Describe(Schema<BulletKind>& s);

    /// What scripts call it: "obj_red_bullet2".
    std::string name;
    /// As an object bullet it shows the latest screenshot.
    bool useImages = false;
};

using BulletKinds = OrderedMap<std::string, BulletKind>;

/// What every boss has to throw: content/tables/arsenal.yaml.
struct Arsenal {
    static void Describe(Schema<Arsenal>& s);

    /// With a boss's own bullets in place of the usual ones. One without a sprite takes its kind away.
    static Arsenal Load(const BulletKinds& ownBullets);

    /// By kind: "red_bullet".
    BulletKinds bullets;
    /// By the names that scripts know them by.
    OrderedMap<std::string, Template> markers;
    Template objectBullet, laser, dashNote, slashNote;
};

}  // namespace vf
