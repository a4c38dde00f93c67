#pragma once
/// Collects textured, coloured quads in world space and draws each run of quads that shares a
/// material and a texture in one call. Sprites, glyphs, trails and particles all go through it,
/// and so can the ui's screen-space quads (with a pixel projection).

#include "engine/render/Color.h"
#include "engine/render/Gpu.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Material;
class Texture;

struct BatchVertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::uint32_t color;  // RGBA bytes, red first in memory
};

/// The bytes of a colour as BatchVertex keeps them.
std::uint32_t PackColor(Color color);

/// World-to-clip for drawing in screen pixels from the top left (x right, y down), as the ui does
/// after the cameras: it adds its work to the present stage after RenderWorld::DRAW_ORDER and
/// draws through Graphics::batch() with depth testing off.
glm::mat4 PixelProjection(glm::ivec2 screenSize);

class SpriteBatch final {
public:
    static constexpr int MAX_QUADS = 8192;  // per call; a fuller batch is drawn and started again

    SpriteBatch();

    /// Starts a run of drawing with this world-to-clip matrix.
    void Begin(const glm::mat4& viewProjection);
    /// The quads that follow use this material and texture; a change draws what came before.
    void Use(const Material& material, const Texture& texture);
    /// Corners in order round the quad: for a sprite, top left, top right, bottom right, bottom left.
    void Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    /// Draws what is left.
    void End();

    /// Draw calls made since the last reset.
    int drawCalls() const { return _drawCalls; }
    void ResetDrawCalls() { _drawCalls = 0; }

private:
    void Flush();

    GlVertexArray _vertexArray;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::vector<BatchVertex> _vertices;
    glm::mat4 _viewProjection{1.0f};
    const Material* _material = nullptr;
    const Texture* _texture = nullptr;
    int _drawCalls = 0;
};

/// Sets GL's blending for a material's mode.
void ApplyBlend(const Material& material);

}  // namespace engine
