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
    /// Draws triangles in memory (borrowed; they must outlive the graphics), put on the GPU the
    /// first time any renderer draws them, so a model can be built before there is a GL context,
    /// and every renderer of the same data shares one instanced call.
    explicit MeshRenderer(const MeshData& data, Color tint = Color(1.0f)) : tint(tint), _data(&data) {}

    Color tint;
    const Material* material = nullptr;  // borrowed; the graphics' lit material when null
    int layer = 0;

    /// Draws other triangles from now on (borrowed as the constructor's), as a piece of water
    /// turns to another shape.
    void data(const MeshData& data) {
        _mesh = nullptr;
        _data = &data;
    }
    const MeshData* data() const { return _data; }

    /// The mesh it draws with these graphics.
    const Mesh& mesh(const class Graphics& graphics) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Mesh* _mesh = nullptr;
    const MeshData* _data = nullptr;
    std::optional<Primitive> _primitive;
};

}  // namespace engine
