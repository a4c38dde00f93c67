#pragma once
/// Everything drawing needs of one GL context: the shader library, the default materials, the
/// unit meshes of the primitives, small built-in textures, the sprite batch, full-screen passes
/// and reading pixels back. Made once the platform has made the context current, and dropped
/// before the context goes. A world draws only when one is attached (RenderWorld::Attach).

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <unordered_map>

namespace engine {

/// Names of the engine's shaders in the library.
namespace ShaderName {
constexpr const char* LIT = "Engine/Lit";        // flat-shaded, rim-lit meshes
constexpr const char* SPRITE = "Engine/Sprite";  // sprites, text, trails, particles
constexpr const char* COPY = "Engine/Copy";      // a full-screen pass that copies
}  // namespace ShaderName

class Graphics final {
public:
    /// The screen is the default framebuffer, of this size in pixels.
    explicit Graphics(glm::ivec2 screenSize);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    glm::ivec2 screenSize() const { return _screenSize; }
    /// The platform tells it when the window changes size.
    void screenSize(glm::ivec2 size) { _screenSize = size; }

    ShaderLibrary& shaders() { return _shaders; }
    const ShaderLibrary& shaders() const { return _shaders; }

    /// Flat-shaded and rim-lit, the default of a mesh renderer.
    const Material& litMaterial() const { return *_lit; }
    /// Alpha-blended, the default of sprites, text, trails and particles.
    const Material& spriteMaterial() const { return *_sprite; }
    /// Glowing: adds its colour to what is there.
    const Material& additiveMaterial() const { return *_additive; }

    /// One white pixel: the texture of untextured quads.
    const Texture& whiteTexture() const { return *_white; }
    /// A white disc that fades out to its rim: soft particles and the blob shadow under a model.
    const Texture& softDiscTexture() const { return *_softDisc; }
    /// The unit mesh of a primitive (see Mesh.h), white, shared by every renderer that uses it.
    const Mesh& PrimitiveMesh(Primitive primitive) const {
        return *_primitives[static_cast<std::size_t>(primitive)];
    }

    /// The GPU mesh of triangles in memory, made on the first call for that data and kept while the
    /// graphics live; the data must stay where it is until then.
    const Mesh& Upload(const MeshData& data) const;

    SpriteBatch& batch() { return _batch; }
    /// The buffer that instanced meshes take their instances from.
    GLuint instanceBuffer() const { return _instances.id(); }

    /// Draws the source over the whole target through the material (or a plain copy), with the
    /// source as "_MainTex". Target 0 is the screen.
    void Blit(const Texture& source, GLuint targetFramebuffer, glm::ivec2 targetSize,
              const Material* material = nullptr);
    /// The screen's pixels as they are now, rows from the top.
    Image ReadScreen() const;

    /// Draw calls since the last reset, batched and instanced alike.
    int drawCalls() const { return _drawCalls + _batch.drawCalls(); }
    void CountDrawCall() { ++_drawCalls; }
    void ResetDrawCalls() {
        _drawCalls = 0;
        _batch.ResetDrawCalls();
    }

private:
    glm::ivec2 _screenSize;
    ShaderLibrary _shaders;
    std::unique_ptr<Material> _lit;
    std::unique_ptr<Material> _sprite;
    std::unique_ptr<Material> _additive;
    std::unique_ptr<Material> _copy;
    std::unique_ptr<Texture> _white;
    std::unique_ptr<Texture> _softDisc;
    std::array<std::unique_ptr<Mesh>, 5> _primitives;
    mutable std::unordered_map<const MeshData*, std::unique_ptr<Mesh>> _uploaded;
    SpriteBatch _batch;
    GlBuffer _instances;
    GlVertexArray _emptyVertexArray;  // a full-screen pass reads no attributes, but GL wants one bound
    int _drawCalls = 0;
};

}  // namespace engine
