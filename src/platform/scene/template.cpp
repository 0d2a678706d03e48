/*
 * Builds live objects from a template's blueprint, and reads a template's name from a content
 * value, refusing one that has no file.
 */
#include "platform/scene/template.h"

#include "platform/assets/assets.h"
#include "platform/scene/object_builder.h"

namespace vf {

Object& Template::Instantiate(Ref<Object> parent, std::optional<Vec3> position) const {
    ObjectBuilder builder;
    Object& object = builder.Create(Blueprint::OfTemplate(name), parent);
    // Placed before the wake, so waking components already find the object at its position.
    if (position) object.SetPosition(*position);
    builder.SetFields();
    builder.Wake();
    return object;
}

Template Codec<Template>::Read(const Value& value, Object*) {
    const std::string name = value.AsText();
    if (!name.empty() && !Assets::Exists("templates/" + name + ".yaml"))
        value.Fail("there is no template '" + name + "'");
    return {name};
}

}  // namespace vf
