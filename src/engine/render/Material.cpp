/*
 * Keeps a material's own parameter values in a list searched by name, with the shader's defaults
 * as the fallback. Writes go through Set, which keeps at most one entry per name; the typed
 * getters go through Find and then check the kind. Apply sends both lists to GL through
 * SetUniform, which moves a shared texture unit counter on as it binds.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

Material::Material(const Shader& shader, BlendMode blend) : _shader(&shader), _blend(blend) {}

void Material::Set(std::string_view name, ParameterValue value) {
    for (Parameter& parameter : _parameters) {
        if (parameter.name == name) {
            parameter.value = value;
            return;
        }
    }
    _parameters.push_back({std::string(name), value});
}

void Material::SetFloat(std::string_view name, float value) {
    Set(name, value);
}

void Material::SetTexture(std::string_view name, const Texture* texture) {
    if (texture != nullptr) {
        Set(name, texture);
        return;
    }
    std::erase_if(_parameters, [name](const Parameter& p) { return p.name == name; });
}

// The own list is searched first, so an own value hides a default even of another kind: a float
// set over a vec4 default makes GetVector return none. The result points into a list, so it holds
// only until that list next changes.
const ParameterValue* Material::Find(std::string_view name) const {
    for (const auto* list : {&_parameters, &_shader->defaults()}) {
        for (const Parameter& parameter : *list) {
            if (parameter.name == name) return &parameter.value;
        }
    }
    return nullptr;
}

std::optional<float> Material::GetFloat(std::string_view name) const {
    const ParameterValue* value = Find(name);
    if (value == nullptr || !std::holds_alternative<float>(*value)) return std::nullopt;
    return std::get<float>(*value);
}

std::optional<glm::vec4> Material::GetVector(std::string_view name) const {
    const ParameterValue* value = Find(name);
    if (value == nullptr || !std::holds_alternative<glm::vec4>(*value)) return std::nullopt;
    return std::get<glm::vec4>(*value);
}

const Texture* Material::GetTexture(std::string_view name) const {
    const ParameterValue* value = Find(name);
    if (value == nullptr || !std::holds_alternative<const Texture*>(*value)) return nullptr;
    return std::get<const Texture*>(*value);
}

int Material::Apply(int firstUnit) const {
    // glUniform calls act on the program in use, so this must come before any SetUniform.
    glUseProgram(_shader->program());
    int unit = firstUnit;
    for (const Parameter& parameter : _shader->defaults()) {
        // Overridden defaults are skipped rather than set twice, since a default texture would use
        // up a unit for nothing. With firstUnit 0 and two own textures, one of them overriding a
        // default, the units are 0 and 1 and the result is 2.
        const bool overridden = std::any_of(_parameters.begin(), _parameters.end(),
                                            [&](const Parameter& p) { return p.name == parameter.name; });
        if (!overridden) SetUniform(*_shader, parameter.name, parameter.value, unit);
    }
    for (const Parameter& parameter : _parameters)
        SetUniform(*_shader, parameter.name, parameter.value, unit);
    return unit;
}

void SetUniform(const Shader& shader, const std::string& name, const ParameterValue& value, int& unit) {
    const GLint location = shader.Location(name);
    // Leaves before the counter moves, so a texture the program does not use takes no unit.
    if (location < 0) return;
    if (const float* number = std::get_if<float>(&value)) {
        glUniform1f(location, *number);
    } else if (const glm::vec4* vector = std::get_if<glm::vec4>(&value)) {
        glUniform4f(location, vector->x, vector->y, vector->z, vector->w);
    } else if (const Texture* const* texture = std::get_if<const Texture*>(&value)) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        // A null texture still takes its unit and binds 0 there, so the sampler does not read what
        // an earlier draw left bound.
        glBindTexture(GL_TEXTURE_2D, *texture == nullptr ? 0 : (*texture)->id());
        glUniform1i(location, unit);
        ++unit;
    }
}

}  // namespace engine
