/*
 * Gathers quads in memory and uploads them as one draw whenever the material or texture changes,
 * the buffer fills or the run ends. Calls go Begin, then Use before the quads it applies to, then
 * End; Flush does the GL work for all of them. The index buffer is filled once, since the corner
 * pattern is the same for every quad, and only vertices are sent per draw.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/render/Gpu.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace engine {

// Red takes the lowest byte, which a little-endian machine stores first. Channel bytes 255, 128,
// 0, 255 give 0xFF0080FF.
std::uint32_t PackColor(Color color) {
    return static_cast<std::uint32_t>(ChannelByte(color.r)) |
           static_cast<std::uint32_t>(ChannelByte(color.g)) << 8 |
           static_cast<std::uint32_t>(ChannelByte(color.b)) << 16 |
           static_cast<std::uint32_t>(ChannelByte(color.a)) << 24;
}

glm::mat4 PixelProjection(glm::ivec2 screenSize) {
    // Passing the height as the bottom edge turns y downwards: on an 800 by 600 screen, (0, 0)
    // maps to clip (-1, 1) and (800, 600) to (1, -1).
    return glm::ortho(0.0f, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y), 0.0f, -1.0f,
                      1.0f);
}

void ApplyBlend(const Material& material) {
    switch (material.blend()) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            // Drawing alpha 0.5 into a cleared texture must store 0.5; with the colour factors
            // used for alpha too it would store 0.25.
            glEnable(GL_BLEND);
            // Colour by alpha; alpha so that drawing into a clear texture leaves the right coverage.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds light to the colour and leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

SpriteBatch::SpriteBatch()
    : _vertexArray(gl::NewVertexArray()), _vertexBuffer(gl::NewBuffer()), _indexBuffer(gl::NewBuffer()) {
    std::vector<std::uint16_t> indices;
    indices.reserve(static_cast<std::size_t>(MAX_QUADS) * 6);
    for (int q = 0; q < MAX_QUADS; ++q) {
        const auto first = static_cast<std::uint16_t>(q * 4);
        for (int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    static_assert(MAX_QUADS * 4 <= 65536, "quad indices must fit 16 bits");
    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.id());
    // The vertex array remembers this binding, so it must be bound first, and Flush needn't bind
    // the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    constexpr std::size_t stride = sizeof(BatchVertex);
    VertexAttribute(BatchAttribute::POSITION, 3, GL_FLOAT, GL_FALSE, stride, offsetof(BatchVertex, position));
    VertexAttribute(BatchAttribute::UV, 2, GL_FLOAT, GL_FALSE, stride, offsetof(BatchVertex, uv));
    // Normalised, so the shader sees bytes 0 to 255 as 0 to 1.
    VertexAttribute(BatchAttribute::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                    offsetof(BatchVertex, color));
    glBindVertexArray(0);
    _vertices.reserve(static_cast<std::size_t>(MAX_QUADS) * 4);
}

// Quads still waiting are dropped, not drawn, so a previous run must have reached End.
void SpriteBatch::Begin(const glm::mat4& viewProjection) {
    _viewProjection = viewProjection;
    _material = nullptr;
    _texture = nullptr;
    _vertices.clear();
}

// Compares and keeps addresses only, so both objects must live until their quads are drawn.
void SpriteBatch::Use(const Material& material, const Texture& texture) {
    if (&material == _material && &texture == _texture) return;
    Flush();
    _material = &material;
    _texture = &texture;
}

void SpriteBatch::Quad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c,
                       const BatchVertex& d) {
    // Material and texture stay set, so the run carries on in the emptied buffer.
    if (_vertices.size() >= static_cast<std::size_t>(MAX_QUADS) * 4) Flush();
    _vertices.insert(_vertices.end(), {a, b, c, d});
}

void SpriteBatch::End() {
    Flush();
}

void SpriteBatch::Flush() {
    // Quads added before any Use have nothing to draw with and are discarded.
    if (_vertices.empty() || _material == nullptr || _texture == nullptr) {
        _vertices.clear();
        return;
    }
    const Shader& shader = _material->shader();
    int unit = _material->Apply(0);
    SetUniform(shader, "_MainTex", _texture, unit);
    glUniformMatrix4fv(shader.Location("_ViewProj"), 1, GL_FALSE, glm::value_ptr(_viewProjection));
    ApplyBlend(*_material);
    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(BatchVertex)),
                 _vertices.data(), GL_STREAM_DRAW);
    // Four vertices become six indices: 3 quads are 12 vertices and 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++_drawCalls;
    _vertices.clear();
}

}  // namespace engine
