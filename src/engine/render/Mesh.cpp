/*
 * Cuts unit primitives into flat-shaded triangles and loads the result into GPU buffers. Each
 * primitive first stores its placement, then emits quads, directly or through Band, and all of
 * them end in Triangle, which settles the winding, applies the placement and appends to the data.
 * The Mesh constructor copies that data into buffers and records their layout in a vertex array;
 * BindInstances later adds the per-instance attributes to the same vertex array.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Math.h"
#include "engine/render/Gpu.h"
#include "engine/render/Shader.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

glm::vec3 Ring(float angle, float radius, float z) {
    return {std::cos(angle) * radius, std::sin(angle) * radius, z};
}

}  // namespace

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color) {
    // Every primitive is convex and centred on its origin, so outside is away from the origin;
    // this keeps the winding right whichever way the caller walked round.
    if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0.0f) std::swap(b, c);
    // The corners are placed only after the winding test, because that test needs the primitive
    // still centred on the origin.
    glm::vec3 wa = glm::vec3(_placement * glm::vec4(a, 1.0f));
    glm::vec3 wb = glm::vec3(_placement * glm::vec4(b, 1.0f));
    glm::vec3 wc = glm::vec3(_placement * glm::vec4(c, 1.0f));
    // A mirroring placement turns the winding round, so two corners are swapped back; without this
    // the normal below would point inwards.
    if (_mirrored) std::swap(wb, wc);
    // Taken from the placed corners, so the normal is right under uneven scaling too, with no
    // separate normal matrix.
    glm::vec3 normal = glm::cross(wb - wa, wc - wa);
    const float length = glm::length(normal);
    // The length is twice the triangle's area. Leaving here also avoids dividing by zero below.
    if (length <= 1e-12f) return;  // a degenerate triangle, as at the tip of a cone
    normal /= length;
    const auto first = static_cast<std::uint32_t>(_data.vertices.size());
    // Corners are never shared between triangles, since each face needs its own normal: a box
    // gives 12 triangles with 36 vertices and 36 indices.
    for (const glm::vec3& p : {wa, wb, wc}) _data.vertices.push_back({p, normal, color});
    for (std::uint32_t i = 0; i < 3; ++i) _data.indices.push_back(first + i);
}

void MeshBuilder::Place(const glm::mat4& placement) {
    _placement = placement;
    // A negative determinant means the placement mirrors: scaling by (-1, 1, 1) gives -1, while
    // scaling by (-1, -1, 1) gives 1 and is only a half turn. The 3x3 part is enough, as
    // translation does not affect winding.
    _mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
}

// Splits along the diagonal from a to c, so the corners must follow each other round the edge, in
// either direction.
void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color) {
    Triangle(a, b, c, color);
    Triangle(a, c, d, color);
}

// Sweeps the line between the two rings round z: equal radii make a tube, one zero radius a cone,
// and equal z a flat disc. Where a radius is zero, that side of each quad shrinks to a point and
// Triangle drops one half, so a disc of 12 sides adds 12 triangles, not 24.
void MeshBuilder::Band(float z0, float r0, float z1, float r1, int sides, Color color) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2.0f * PI * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2.0f * PI * static_cast<float>(i + 1) / static_cast<float>(sides);
        // From z0 to z1 with the angle growing, counter-clockwise seen from outside.
        Quad(Ring(a0, r0, z0), Ring(a1, r0, z0), Ring(a1, r1, z1), Ring(a0, r1, z1), color);
    }
}

MeshBuilder& MeshBuilder::Add(Primitive primitive, const glm::mat4& placement, Color color) {
    switch (primitive) {
        case Primitive::Box:
            return AddBox(placement, color);
        case Primitive::Cylinder:
            return AddCylinder(placement, color);
        case Primitive::Cone:
            return AddCone(placement, color);
        case Primitive::Sphere:
            return AddSphere(placement, color);
        case Primitive::Capsule:
            return AddCapsule(placement, color);
    }
    // Reached only by a value outside the enumerators, which adds nothing.
    return *this;
}

MeshBuilder& MeshBuilder::AddBox(const glm::mat4& placement, Color color) {
    // Has to come before the first face, because Triangle reads the stored placement; the other
    // primitives begin the same way.
    Place(placement);
    const float h = 0.5f;
    const glm::vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                            {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    Quad(p[0], p[3], p[2], p[1], color);  // z = -h
    Quad(p[4], p[5], p[6], p[7], color);  // z = +h
    Quad(p[0], p[1], p[5], p[4], color);  // y = -h
    Quad(p[2], p[3], p[7], p[6], color);  // y = +h
    Quad(p[1], p[2], p[6], p[5], color);  // x = +h
    Quad(p[0], p[4], p[7], p[3], color);  // x = -h
    return *this;
}

MeshBuilder& MeshBuilder::AddCylinder(const glm::mat4& placement, Color color, int sides) {
    Place(placement);
    // Fewer than three sides enclose no volume, so a request for 0 or 2 gives a three-sided prism.
    sides = std::max(sides, 3);
    // The tube itself; the two bands after it close the ends. With 12 sides that makes 24 + 12 +
    // 12 = 48 triangles.
    Band(0.5f, 0.5f, -0.5f, 0.5f, sides, color);
    Band(-0.5f, 0.5f, -0.5f, 0.0f, sides, color);  // cap towards the viewer
    Band(0.5f, 0.0f, 0.5f, 0.5f, sides, color);
    return *this;
}

MeshBuilder& MeshBuilder::AddCone(const glm::mat4& placement, Color color, int sides) {
    Place(placement);
    sides = std::max(sides, 3);
    // The second ring has radius 0, which forms the tip at z = -0.5; the next band is the base
    // disc at z = +0.5.
    Band(0.5f, 0.5f, -0.5f, 0.0f, sides, color);
    Band(0.5f, 0.0f, 0.5f, 0.5f, sides, color);
    return *this;
}

MeshBuilder& MeshBuilder::AddSphere(const glm::mat4& placement, Color color, int sides, int rings) {
    Place(placement);
    sides = std::max(sides, 3);
    // A single ring would run from pole to pole with no width at either end, so two is the least
    // that has an equator.
    rings = std::max(rings, 2);
    for (int r = 0; r < rings; ++r) {
        // The angle is measured from the +z pole. With 6 rings each step is 30 degrees, so the
        // first band goes from z 0.5, radius 0 to z 0.433, radius 0.25.
        const float t0 = PI * static_cast<float>(r) / static_cast<float>(rings);
        const float t1 = PI * static_cast<float>(r + 1) / static_cast<float>(rings);
        Band(0.5f * std::cos(t0), 0.5f * std::sin(t0), 0.5f * std::cos(t1), 0.5f * std::sin(t1), sides,
             color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddCapsule(const glm::mat4& placement, Color color, int sides) {
    Place(placement);
    sides = std::max(sides, 3);
    // Each cap is half a sphere, so it gets half the rings: 3 steps of 30 degrees, as fine as the
    // default sphere.
    const int capRings = SPHERE_RINGS / 2;
    Band(0.5f, 0.5f, -0.5f, 0.5f, sides, color);
    for (int r = 0; r < capRings; ++r) {
        // One angle drives both caps. At r = 0 the far cap goes from z 1, radius 0 to z 0.933,
        // radius 0.25, and the near cap from z -0.5, radius 0.5 to z -0.75, radius 0.433.
        const float t0 = 0.5f * PI * static_cast<float>(r) / static_cast<float>(capRings);
        const float t1 = 0.5f * PI * static_cast<float>(r + 1) / static_cast<float>(capRings);
        // The cap beyond z = +0.5 from its pole in, and the one before z = -0.5 from its rim out.
        Band(0.5f + 0.5f * std::cos(t0), 0.5f * std::sin(t0), 0.5f + 0.5f * std::cos(t1), 0.5f * std::sin(t1),
             sides, color);
        Band(-0.5f - 0.5f * std::sin(t0), 0.5f * std::cos(t0), -0.5f - 0.5f * std::sin(t1),
             0.5f * std::cos(t1), sides, color);
    }
    return *this;
}

Mesh::Mesh(const MeshData& data)
    : _vertexArray(gl::NewVertexArray()),
      _vertices(gl::NewBuffer()),
      _indices(gl::NewBuffer()),
      _indexCount(static_cast<GLsizei>(data.indices.size())) {
    // Bound before the buffers, because the vertex array records the element buffer binding and,
    // for each attribute, the array buffer bound at that moment.
    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    constexpr std::size_t stride = sizeof(MeshVertex);
    VertexAttribute(MeshAttribute::POSITION, 3, GL_FLOAT, GL_FALSE, stride, offsetof(MeshVertex, position));
    VertexAttribute(MeshAttribute::NORMAL, 3, GL_FLOAT, GL_FALSE, stride, offsetof(MeshVertex, normal));
    VertexAttribute(MeshAttribute::COLOR, 4, GL_FLOAT, GL_FALSE, stride, offsetof(MeshVertex, color));
    // Unbound so that a later element buffer binding cannot replace the one recorded here.
    glBindVertexArray(0);
}

void Mesh::BindInstances(GLuint instanceBuffer) const {
    // The vertex array remembers its attribute sources, so binding the same buffer again needs no
    // work. Only the buffer's name is compared; new contents in the same buffer need no new call.
    if (_boundInstances == instanceBuffer) return;
    _boundInstances = instanceBuffer;
    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    constexpr std::size_t stride = sizeof(MeshInstance);
    // A matrix attribute takes one location per column, each a vec4; column 2 starts 32 bytes into
    // the model matrix.
    for (GLuint column = 0; column < 4; ++column) {
        VertexAttribute(MeshAttribute::MODEL + column, 4, GL_FLOAT, GL_FALSE, stride,
                        offsetof(MeshInstance, model) + column * sizeof(glm::vec4), 1);
    }
    VertexAttribute(MeshAttribute::TINT, 4, GL_FLOAT, GL_FALSE, stride, offsetof(MeshInstance, tint), 1);
    // These columns are three floats each and tightly packed, so column 2 starts 24 bytes in.
    for (GLuint column = 0; column < 3; ++column) {
        VertexAttribute(MeshAttribute::NORMAL_TO_WORLD + column, 3, GL_FLOAT, GL_FALSE, stride,
                        offsetof(MeshInstance, normalToWorld) + column * sizeof(glm::vec3), 1);
    }
    glBindVertexArray(0);
}

}  // namespace engine
