#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"

namespace vf {

/// Where a shader's drawing fades out, in the target's pixels from the bottom left: the left, bottom, right and top
/// edges of a box, and the lengths of the fades in from them. The default fades nothing.
struct EdgeFade {
    static constexpr float kFar = 1e9f;
    Vec4 edges{-kFar, -kFar, kFar, kFar}, lengths{0};

    bool Fades() const { return lengths != Vec4(0); }
    bool operator==(const EdgeFade&) const = default;
};

/// A linked GL program. For the backend.
class Shader {
public:
    /// Compiles it on first use. Throws `LoadError` with the compiler's message. The kind that `fades` applies the
    /// fade that `Use` is given, which the plain kind ignores.
    static const Shader& Named(const std::string& name, bool fades = false);

    /// Uniforms that the material does not set are zero.
    void Use(const Material* material, const Affine& toClip, const EdgeFade& fade = {}) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    Shader(const std::string& name, bool fades);

    unsigned program;
    std::vector<Uniform> uniforms;
};

}  // namespace vf
