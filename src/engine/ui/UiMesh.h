#pragma once
/// The quads of one canvas's frame, gathered while its graphics emit them and then drawn in as
/// few runs of one texture as the overlaps allow. Quads arrive in an element's own space and are
/// kept in canvas space, cut to the clip rectangle of the masks above them (exact for unrotated
/// quads, which is what ui draws) and faded by the alpha of the groups above them.

#include "engine/render/Color.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/UiRect.h"

#include <glm/mat4x4.hpp>

#include <array>
#include <vector>

namespace engine {

class Material;
class Texture;

/// Where a graphic is drawn: its element's placement and what the groups and masks above it ask.
struct UiPlacement {
    glm::mat4 matrix{1.0f};  // element space to canvas space
    float alpha = 1.0f;
    Rect clip{Vec2(-1e30f), Vec2(1e30f)};
    float pixelsPerUnit = 1.0f;  // of the canvas, for graphics that snap to pixels
};

/// A quad's four corners, in order round it: top left, top right, bottom right, bottom left.
template <typename T>
using Corners = std::array<T, 4>;

class UiMesh final {
public:
    void Clear();
    /// The quads that follow are placed so and sample this texture.
    void Begin(const Texture& texture, const UiPlacement& placement);
    const UiPlacement& placement() const { return _placement; }
    /// A quad in element space; its colour's alpha is faded by the placement's.
    void Quad(const Corners<Vec2>& corners, const Corners<Vec2>& uvs, Color color);
    /// A rectangle with the texture's whole span of uv from uvMin (top left) to uvMax.
    void Rectangle(const Rect& rect, Vec2 uvMin, Vec2 uvMax, Color color);

    std::size_t quadCount() const { return _vertices.size() / 4; }
    /// The different textures among the quads.
    std::size_t textureCount() const;
    /// Draws every quad with the material; runs of one texture are reordered together where no
    /// quad of another texture between them overlaps.
    void Draw(SpriteBatch& batch, const Material& material, const glm::mat4& viewProjection);

private:
    struct Run {
        const Texture* texture;
        std::size_t first;  // vertex index
        std::size_t count;  // vertices
        Rect bounds;
        int layer;
    };

    std::vector<BatchVertex> _vertices;
    std::vector<Run> _runs;
    const Texture* _texture = nullptr;
    UiPlacement _placement;
    bool _runStarted = false;  // the quads since Begin have a run
};

}  // namespace engine
