/*
 * Keeps a material's parameters as a short list searched by name, and converts materials from and
 * to values.
 */
#include "platform/render/material.h"

#include "platform/assets/assets.h"

namespace vf {

// An existing name is overwritten in place, so each occurs once. Order counts when materials are
// compared: the same values first set in another order make an unequal material.
void Material::Set(std::string_view name, Vec4 value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return parameters.push_back({std::string(name), value});
    found->value = value;
}

Vec4 Material::Get(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? Vec4(0) : found->value;
}

Material Codec<Material>::Read(const Value& value, Object*) {
    if (value.IsNull()) return {};
    const std::string shader = (value.IsMap() ? value.At("shader") : value).AsText();
    // Checked while reading, so that a misspelt name is reported against the value it came from.
    if (!Assets::Exists("shaders/" + shader + ".frag")) value.Fail("there is no shader '" + shader + "'");
    Material material(shader);
    if (value.IsMap())
        for (const auto& entry : value.AsMap())
            if (entry.key != "shader") material.Set(entry.key, Codec<Vec4>::Read(entry.value));
    return material;
}

Value Codec<Material>::Write(const Material& material) {
    Value value = Value::Map();
    value.Set("shader", material.Shader());
    for (const auto& parameter : material.Parameters()) value.Set(parameter.name, Codec<Vec4>::Write(parameter.value));
    return value;
}

}  // namespace vf
