/*
 * Chooses the mesh a renderer draws and keeps the renderer listed in the world's RenderWorld while
 * it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/World.h"

namespace engine {

const Mesh& MeshRenderer::mesh(const Graphics& graphics) const {
    // Checked first, which is why data() has to clear it.
    if (_mesh != nullptr) return *_mesh;
    if (_data != nullptr) return graphics.Upload(*_data);
    return graphics.PrimitiveMesh(_primitive.value_or(Primitive::Box));
}

void MeshRenderer::OnEnable() {
    world().Module<RenderWorld>().Add(*this);
}

void MeshRenderer::OnDisable() {
    world().Module<RenderWorld>().Remove(*this);
}

}  // namespace engine
