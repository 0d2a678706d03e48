#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"

namespace vf {

/// A linked GL program. For the backend.
class Shader {
public:
    /// Compiles it on first use. Throws `LoadError` with the compiler's message.
    static const Shader& Named(const std::string& name);

    /// Uniforms that the material does not set are zero.
    void Use(const Material* material, const Affine& toClip) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    explicit Shader(const std::string& name);

    unsigned program;
    std::vector<Uniform> uniforms;
};

}  // namespace vf
