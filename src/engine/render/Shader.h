#pragma once
/// Shaders found by name ("Engine/Lit", "Game/Final"), and the named parameters that materials set
/// on them. Every shader here is GLSL ES 3.00.
///
/// Conventions the engine keeps for every shader: the uniform "_ViewProj" (world to clip) is set
/// per camera; mesh shaders read attributes at the locations of MeshAttribute; batched shaders
/// (sprites, text, trails, particles) read BatchAttribute; a full-screen pass reads the camera's
/// image as "_MainTex" and gets "vUv" from the engine's own vertex stage.

#include "engine/render/Color.h"
#include "engine/render/Gpu.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Texture;

namespace MeshAttribute {
constexpr GLuint POSITION = 0, NORMAL = 1, COLOR = 2;
constexpr GLuint MODEL = 3;            // four columns: 3 to 6, per instance
constexpr GLuint TINT = 7;             // per instance
constexpr GLuint NORMAL_TO_WORLD = 8;  // three columns: 8 to 10, per instance
}  // namespace MeshAttribute

namespace BatchAttribute {
constexpr GLuint POSITION = 0, UV = 1, COLOR = 2;
}

/// A parameter's value: a float, a vector (colours are vectors), or a borrowed texture.
using ParameterValue = std::variant<float, glm::vec4, const Texture*>;

struct Parameter {
    std::string name;
    ParameterValue value;
};

/// A linked program. Uniform locations are looked up once per name.
class Shader final {
public:
    /// Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
           std::vector<Parameter> defaults = {});

    const std::string& name() const { return _name; }
    GLuint program() const { return _program.id(); }
    /// -1 when the program has no active uniform of that name.
    GLint Location(const std::string& uniform) const;
    /// What each parameter is when a material leaves it unset.
    const std::vector<Parameter>& defaults() const { return _defaults; }

private:
    std::string _name;
    GlProgram _program;
    std::vector<Parameter> _defaults;
    mutable std::unordered_map<std::string, GLint> _locations;
};

/// The shaders of one GL context, by name. Owns them; pointers stay valid until it goes.
class ShaderLibrary final {
public:
    const Shader& Add(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
                      std::vector<Parameter> defaults = {});
    /// A full-screen pass from its fragment stage alone: it gets "in vec2 vUv" and "_MainTex".
    const Shader& AddFullScreen(std::string name, std::string_view fragmentSource,
                                std::vector<Parameter> defaults = {});
    /// Null when no shader has that name.
    const Shader* Find(std::string_view name) const;

private:
    std::vector<std::unique_ptr<Shader>> _shaders;
};

}  // namespace engine
