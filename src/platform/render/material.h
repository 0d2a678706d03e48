#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/codec.h"

namespace vf {

/// A shader and the values of its uniforms. Each renderer has its own; those that are equal still draw in one batch.
/// Shaders are content/shaders/<name>.frag, with a .vert beside it where the usual one will not do.
class Material {
public:
    struct Parameter {
        std::string name;
        Vec4 value;
        bool operator==(const Parameter&) const = default;
    };

    Material() = default;
    explicit Material(std::string shader) : shader(std::move(shader)) {}

    /// Empty for the plain sprite shader.
    const std::string& Shader() const { return shader; }
    const std::vector<Parameter>& Parameters() const { return parameters; }

    /// The uniform may be a float or a vector of any length.
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Vec2 value) { Set(name, Vec4(value, 0, 0)); }
    void Set(std::string_view name, float value) { Set(name, Vec4(value, 0, 0, 0)); }
    void Set(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    /// Zero for a parameter that was never set.
    Vec4 Get(std::string_view name) const;

    bool operator==(const Material&) const = default;

private:
    std::string shader;
    std::vector<Parameter> parameters;
};

/// A shader's name, or `{shader: name, _Parameter: value, ...}`.
template <>
struct Codec<Material> {
    static Material Read(const Value& value, Object*);
    static Value Write(const Material& material);
};

}  // namespace vf
