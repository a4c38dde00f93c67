/*
 * Builds the resources that renderers share and runs full-screen passes. The constructor registers
 * the shaders first, then makes the materials that refer to them, the small textures and the
 * primitive meshes. Blit draws with the caller's material or the built-in copy, and Upload keeps
 * one GPU mesh for each block of mesh data.
 */
#include "engine/render/Graphics.h"

#include "engine/render/ShaderSources.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int SOFT_DISC_SIZE = 64;  // pixels; it is always drawn smoothed, so small is enough
constexpr Color DEFAULT_RIM{1.0f, 0.95f, 0.85f, 0.6f};
constexpr float DEFAULT_RIM_POWER = 2.5f;

Image SoftDisc() {
    Image image(SOFT_DISC_SIZE, SOFT_DISC_SIZE);
    // The centre, 31.5, lies between the middle pixels, which keeps the disc symmetrical.
    const float centre = (SOFT_DISC_SIZE - 1) * 0.5f;
    for (int y = 0; y < SOFT_DISC_SIZE; ++y) {
        for (int x = 0; x < SOFT_DISC_SIZE; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) /
                (SOFT_DISC_SIZE * 0.5f);
            // Corner pixels lie at a distance of about 1.39, so without the clamp their falloff
            // would be negative and its square would make them visible.
            const float falloff = std::clamp(1.0f - distance, 0.0f, 1.0f);
            // The cubic is level at both ends, so the disc has no hard edge: a falloff of 0.25
            // becomes about 0.16, and 0.5 stays 0.5.
            image.SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, falloff * falloff * (3.0f - 2.0f * falloff)));
        }
    }
    return image;
}

}  // namespace

Graphics::Graphics(glm::ivec2 screenSize)
    : _screenSize(screenSize), _instances(gl::NewBuffer()), _emptyVertexArray(gl::NewVertexArray()) {
    // The references are used after further shaders have been added, so the library must keep its
    // shaders in place as it grows.
    const Shader& lit =
        _shaders.Add(ShaderName::LIT, ShaderSources::LIT_VERTEX, ShaderSources::LIT_FRAGMENT,
                     {{"_Color", Color(1.0f)}, {"_RimColor", DEFAULT_RIM}, {"_RimPower", DEFAULT_RIM_POWER}});
    const Shader& sprite = _shaders.Add(ShaderName::SPRITE, ShaderSources::BATCH_VERTEX,
                                        ShaderSources::BATCH_FRAGMENT, {{"_Color", Color(1.0f)}});
    const Shader& copy = _shaders.AddFullScreen(ShaderName::COPY, ShaderSources::COPY_FRAGMENT);
    _lit = std::make_unique<Material>(lit, BlendMode::Opaque);
    _sprite = std::make_unique<Material>(sprite, BlendMode::Alpha);
    _additive = std::make_unique<Material>(sprite, BlendMode::Additive);
    _copy = std::make_unique<Material>(copy, BlendMode::Opaque);

    Image white(1, 1);
    white.SetPixel(0, 0, Color(1.0f));
    _white = std::make_unique<Texture>(white);
    _softDisc = std::make_unique<Texture>(SoftDisc());

    for (Primitive primitive :
         {Primitive::Box, Primitive::Cylinder, Primitive::Cone, Primitive::Sphere, Primitive::Capsule}) {
        MeshBuilder builder;
        builder.Add(primitive, glm::mat4(1.0f), Color(1.0f));
        // PrimitiveMesh indexes by the same enum value, so a new primitive needs both an entry in
        // this list and room in the array.
        _primitives[static_cast<std::size_t>(primitive)] = std::make_unique<Mesh>(builder.data());
    }
}

void Graphics::Blit(const Texture& source, GLuint targetFramebuffer, glm::ivec2 targetSize,
                    const Material* material) {
    const Material& pass = material != nullptr ? *material : *_copy;
    glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
    glViewport(0, 0, targetSize.x, targetSize.y);
    // The pass has to cover every pixel whatever the depth or winding. These settings are not
    // restored afterwards, so later drawing must set the state it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The material's own textures go first, and Apply returns the unit to use for the source.
    int unit = pass.Apply(0);
    SetUniform(pass.shader(), "_MainTex", &source, unit);
    ApplyBlend(pass);
    glBindVertexArray(_emptyVertexArray.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    CountDrawCall();
}

const Mesh& Graphics::Upload(const MeshData& data) const {
    // The key is the address, not the contents: data changed in place after the first call still
    // gives the mesh made then. A new key starts out null, which triggers the upload.
    std::unique_ptr<Mesh>& mesh = _uploaded[&data];
    if (mesh == nullptr) mesh = std::make_unique<Mesh>(data);
    return *mesh;
}

Image Graphics::ReadScreen() const {
    return ReadFramebuffer(0, _screenSize.x, _screenSize.y);
}

}  // namespace engine
