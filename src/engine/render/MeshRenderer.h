#pragma once
/// Draws a mesh at its object's transform, tinted, through a material (flat-shaded and rim-lit by
/// default). Renderers of the same mesh and material are drawn together in one instanced call,
/// so a room of equal walls costs one draw.

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace engine {

class Material;

class MeshRenderer final : public Behaviour {
public:
    /// Draws a unit primitive of the graphics (see Mesh.h for its size).
    explicit MeshRenderer(Primitive primitive, Color tint = Color(1.0f))
        : tint(tint), _primitive(primitive) {}
    /// Draws a mesh of its own (borrowed).
    explicit MeshRenderer(const Mesh& mesh, Color tint = Color(1.0f)) : tint(tint), _mesh(&mesh) {}

    Color tint;
    const Material* material = nullptr;  // borrowed; the graphics' lit material when null
    int layer = 0;

    /// The mesh it draws with these graphics.
    const Mesh& mesh(const class Graphics& graphics) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Mesh* _mesh = nullptr;
    std::optional<Primitive> _primitive;
};

}  // namespace engine
