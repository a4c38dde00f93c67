#pragma once
/// A shader with values for its named parameters ("_Color", "_DistortionTex", "_Aspect"), and how
/// it blends with what is already drawn. Borrows its shader and textures: both must outlive it.

#include "engine/render/Shader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BlendMode {
    Opaque,    // replaces what is there
    Alpha,     // over what is there, by its alpha
    Additive,  // adds light: glows, sparks, bright bullets
};

class Material final {
public:
    explicit Material(const Shader& shader, BlendMode blend = BlendMode::Opaque);

    const Shader& shader() const { return *_shader; }
    BlendMode blend() const { return _blend; }
    void blend(BlendMode mode) { _blend = mode; }

    void SetFloat(std::string_view name, float value);
    /// A null texture unsets the parameter, so the shader's default (or nothing) is bound.
    void SetTexture(std::string_view name, const Texture* texture);

    /// The material's own value, else the shader's default; none when neither has one or it
    /// is of another kind.
    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<glm::vec4> GetVector(std::string_view name) const;
    const Texture* GetTexture(std::string_view name) const;

    /// Uses the program and sets every parameter: the shader's defaults, then the material's own.
    /// Textures take units from firstUnit on; returns the next free unit.
    int Apply(int firstUnit = 0) const;

private:
    const ParameterValue* Find(std::string_view name) const;
    void Set(std::string_view name, ParameterValue value);

    const Shader* _shader;
    BlendMode _blend;
    std::vector<Parameter> _parameters;
};

/// Sets one value on the program in use; unknown names are ignored, as GL does.
void SetUniform(const Shader& shader, const std::string& name, const ParameterValue& value, int& unit);

}  // namespace engine
