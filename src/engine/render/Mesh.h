#pragma once
/// Low-polygon models made of coloured primitives. A MeshBuilder adds boxes, cylinders, cones,
/// spheres and capsules, each placed by a matrix and flat-shaded (every face keeps its own normal);
/// a Mesh holds the result on the GPU. The primitives' unit sizes: a box 1 on each side, a
/// cylinder and a cone of diameter 1 and height 1 along z (cone tip at z = -0.5, towards the
/// viewer), a sphere of diameter 1, a capsule of diameter 1 and height 2 along z. All centred.

#include "engine/render/Color.h"
#include "engine/render/Gpu.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

enum class Primitive { Box, Cylinder, Cone, Sphere, Capsule };

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    Color color;
};

/// Triangles in memory, counter-clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

class MeshBuilder final {
public:
    /// How finely round primitives are cut: sides around, and rings of a sphere from pole to pole.
    static constexpr int ROUND_SIDES = 12;
    static constexpr int SPHERE_RINGS = 6;

    MeshBuilder& Add(Primitive primitive, const glm::mat4& placement, Color color);
    MeshBuilder& AddBox(const glm::mat4& placement, Color color);
    MeshBuilder& AddCylinder(const glm::mat4& placement, Color color, int sides = ROUND_SIDES);
    MeshBuilder& AddCone(const glm::mat4& placement, Color color, int sides = ROUND_SIDES);
    MeshBuilder& AddSphere(const glm::mat4& placement, Color color, int sides = ROUND_SIDES,
                           int rings = SPHERE_RINGS);
    MeshBuilder& AddCapsule(const glm::mat4& placement, Color color, int sides = ROUND_SIDES);

    const MeshData& data() const { return _data; }
    MeshData Take() { return std::move(_data); }

private:
    /// One flat triangle of the primitive being added, in its unit space.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color);
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color);
    /// A band of a surface of revolution about z from ring (z0, r0) to ring (z1, r1).
    void Band(float z0, float r0, float z1, float r1, int sides, Color color);

    void Place(const glm::mat4& placement);

    MeshData _data;
    glm::mat4 _placement{1.0f};
    bool _mirrored = false;
};

/// A mesh on the GPU, drawn by MeshRenderer; equal meshes are drawn in one instanced call.
class Mesh final {
public:
    explicit Mesh(const MeshData& data);

    GLuint vertexArray() const { return _vertexArray.id(); }
    GLsizei indexCount() const { return _indexCount; }
    std::size_t triangleCount() const { return static_cast<std::size_t>(_indexCount) / 3; }
    /// Points the mesh's per-instance attributes at the given buffer, laid out as MeshInstance.
    void BindInstances(GLuint instanceBuffer) const;

private:
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    GLsizei _indexCount = 0;
    mutable GLuint _boundInstances = 0;
};

/// What an instance of a mesh carries to the GPU.
struct MeshInstance {
    glm::mat4 model;
    Color tint;
    glm::vec3 normalToWorld[3];
};

}  // namespace engine
