#pragma once
/// The base of everything drawn as quads through the sprite batch: sprites, world text, trails and
/// particles. They are drawn after the meshes of a camera, tested against their depth but not
/// hiding one another by it: lower sortingOrder first, then farther from the camera first.

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {

class Graphics;
class Material;
class SpriteBatch;
class Texture;
struct CameraView;

class BatchedRenderer : public Behaviour {
public:
    int layer = 0;
    int sortingOrder = 0;
    const Material* material = nullptr;  // borrowed; the graphics' sprite material when null

    /// The texture its quads sample.
    virtual const Texture& texture(const Graphics& graphics) const = 0;
    /// Adds its quads for this camera.
    virtual void Emit(SpriteBatch& batch, const CameraView& view) const = 0;
    /// Where it is for sorting by distance.
    virtual glm::vec3 sortPoint() const;

protected:
    BatchedRenderer() = default;
    /// A subclass that overrides these calls them first.
    void OnEnable() override;
    void OnDisable() override;
};

/// Where a quad's corners go: lying in the object's own x-y plane, or turned to face the camera.
struct QuadPlacement {
    glm::vec3 centre;
    glm::vec3 right;  // half the quad's width along its x
    glm::vec3 up;     // half the quad's height along its y
};

/// A quad of the given world size centred on a local point of the transform; when faceCamera, it
/// keeps the object's position and scale but lies square to the camera.
QuadPlacement PlaceQuad(const class Transform& transform, const CameraView& view, bool faceCamera);

}  // namespace engine
