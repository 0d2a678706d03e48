/*
 * Builds GL programs from the content's GLSL files and feeds them their uniforms. `Named` looks a
 * program up by name and kind and constructs it when it is missing: both stages are compiled
 * behind shared preludes, linked, and asked for their active uniforms. `Use` goes through that
 * recorded list at each call and fills it from the clock, the fade, the material or the clip
 * matrix. A GL context must be current for all of this.
 */
#include "platform/render/shader.h"

#include <map>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/assets/assets.h"
#include "platform/time/time.h"

namespace vf {
namespace {

// What every shader starts with.
constexpr const char* kVertexPrelude = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat3 uToClip;
uniform float uTime;
out vec2 vUv;
out vec4 vColor;
vec4 Project(vec2 world) { return vec4((uToClip * vec3(world, 1.0)).xy, 0.0, 1.0); }
#line 1
)";
constexpr const char* kFragmentPrelude = R"(precision highp float;
uniform sampler2D uTexture;
uniform float uTime;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
#line 1
)";
// The fading kind of a shader runs the shader's own main inside one that fades what it draws towards a box's edges.
// Only drawing under such a fade pays for it.
constexpr const char* kFadingPrelude = "#define main Shade\n";
// `gl_FragCoord` is in the target's pixels, so the edges must be too. With the left edge at 100
// and a length of 20, a pixel at 105 keeps 5 / 20 = 0.25. The floor of 1e-3 turns a zero length
// into a hard edge instead of a division by zero.
constexpr const char* kFadingEnding = R"(
#undef main
uniform vec4 uFadeEdges, uFadeLengths;
void main() {
    Shade();
    vec4 inside = vec4(gl_FragCoord.xy - uFadeEdges.xy, uFadeEdges.zw - gl_FragCoord.xy);
    vec4 faded = clamp(inside / max(uFadeLengths, 1e-3), 0.0, 1.0);
    fragColor *= faded.x * faded.y * faded.z * faded.w;
}
)";

void Attach(GLuint program, GLenum stage, const std::string& prelude, const std::string& path,
            const char* ending = "") {
    const std::string source = prelude + Assets::Read(path) + ending;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw LoadError(fmt::format("content/{}: {}", path, log));
    }
    glAttachShader(program, shader);
    // This only marks it: GL keeps the shader for as long as the program holds it.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(const std::string& name, bool fades) : program(glCreateProgram()) {
    const std::string vertex = fmt::format("shaders/{}.vert", name), fragment = fmt::format("shaders/{}.frag", name);
    Attach(program, GL_VERTEX_SHADER, kVertexPrelude, Assets::Exists(vertex) ? vertex : "shaders/sprite.vert");
    // The version opens the source, before the fading kind renames the shader's main.
    const std::string version = "#version 300 es\n";
    Attach(program, GL_FRAGMENT_SHADER, version + (fades ? kFadingPrelude : "") + kFragmentPrelude, fragment,
           fades ? kFadingEnding : "");
    glLinkProgram(program);

    char text[2048];
    GLint linked, count;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        throw LoadError(fmt::format("shader '{}': {}", name, text));
    }
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size;
        GLenum type;
        glGetActiveUniform(program, i, sizeof text, nullptr, &size, &type, text);
        uniforms.push_back({text, glGetUniformLocation(program, text), type});
    }
}

// A map's nodes stay put, so references handed out earlier survive later additions. When the
// constructor throws, nothing is stored and the next call compiles again.
const Shader& Shader::Named(const std::string& name, bool fades) {
    static std::map<std::pair<std::string, bool>, Shader> shaders;
    const auto key = std::pair(name, fades);
    const auto found = shaders.find(key);
    return found != shaders.end() ? found->second : shaders.emplace(key, Shader(name, fades)).first->second;
}

void Shader::Use(const Material* material, const Affine& toClip, const EdgeFade& fade) const {
    // Column by column, as GL reads it: the x axis, the y axis, the origin.
    const float matrix[] = {toClip.x.x, toClip.x.y, 0, toClip.y.x, toClip.y.y, 0, toClip.origin.x, toClip.origin.y, 1};
    glUseProgram(program);
    for (const auto& [name, location, type] : uniforms) {
        // The built-in names come first, so a material cannot override them.
        const Vec4 value = name == "uTime"          ? Vec4(Time::Unscaled())
                           : name == "uFadeEdges"   ? fade.edges
                           : name == "uFadeLengths" ? fade.lengths
                           : material               ? material->Get(name)
                                                    : Vec4(0);
        // A sampler matches no case and keeps GL's initial 0, which is texture unit 0. A mat3 gets
        // the clip matrix whatever its name.
        switch (type) {
            case GL_FLOAT: glUniform1fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
            case GL_FLOAT_MAT3: glUniformMatrix3fv(location, 1, GL_FALSE, matrix); break;
        }
    }
}

}  // namespace vf
