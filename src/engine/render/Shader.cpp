/*
 * Compiles and links GLSL into programs, and keeps them in a library searched by name. A Shader is
 * either fully linked or its constructor throws with the GL log, so the library never stores a
 * broken one. Materials and the renderer then ask it for uniform locations, which it remembers
 * after the first query.
 */
#include "engine/render/Shader.h"

#include "engine/core/Loads.h"
#include "engine/render/ShaderSources.h"

#include <stdexcept>

namespace engine {

namespace {

GLuint Compile(GLenum stage, std::string_view source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null character, so the length is passed along.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        // The log belongs to the shader object and must be read before that is deleted.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + name +
                                 (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log);
    }
    return shader;
}

}  // namespace

Shader::Shader(std::string name, std::string_view vertexSource, std::string_view fragmentSource,
               std::vector<Parameter> defaults)
    : _name(std::move(name)), _defaults(std::move(defaults)) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, _name);
    GLuint fragment = 0;
    // The vertex shader is a bare GL id with no owner, so it has to be deleted by hand if the
    // fragment stage throws.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, _name);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = GlProgram(glCreateProgram());
    glAttachShader(_program.id(), vertex);
    glAttachShader(_program.id(), fragment);
    glLinkProgram(_program.id());
    // Deleting an attached shader only marks it; GL frees it once the program no longer holds it.
    // Doing this before the status check covers the failing path too.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(_program.id(), sizeof log, nullptr, log);
        throw std::runtime_error("shader " + _name + " does not link: " + log);
    }
}

// A result of -1 is cached as well, so an absent uniform costs one GL query, not one per draw.
GLint Shader::Location(const std::string& uniform) const {
    auto found = _locations.find(uniform);
    if (found != _locations.end()) return found->second;
    const GLint location = glGetUniformLocation(_program.id(), uniform.c_str());
    _locations.emplace(uniform, location);
    return location;
}

const Shader& ShaderLibrary::Add(std::string name, std::string_view vertexSource,
                                 std::string_view fragmentSource, std::vector<Parameter> defaults) {
    auto shader =
        std::make_unique<Shader>(std::move(name), vertexSource, fragmentSource, std::move(defaults));
    // Reached only when the constructor did not throw, so failed shaders are not counted.
    ++Loads::Counted().shaders;
    // A shader added again under a name replaces the older one for later lookups.
    _shaders.insert(_shaders.begin(), std::move(shader));
    // The vector moves its pointers, not the shaders, so references handed out earlier stay valid,
    // including those to a replaced shader, which is still owned here.
    return *_shaders.front();
}

const Shader& ShaderLibrary::AddFullScreen(std::string name, std::string_view fragmentSource,
                                           std::vector<Parameter> defaults) {
    return Add(std::move(name), ShaderSources::FULL_SCREEN_VERTEX, fragmentSource, std::move(defaults));
}

const Shader* ShaderLibrary::Find(std::string_view name) const {
    // The newest come first, so the first match is the latest shader of that name.
    for (const auto& shader : _shaders) {
        if (shader->name() == name) return shader.get();
    }
    return nullptr;
}

}  // namespace engine
