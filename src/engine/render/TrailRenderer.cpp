/*
 * Records where the object has been and draws the path as a strip of quads. Simulate ages, drops
 * and adds points in game time; Emit copies them, adds the present position and builds the strip
 * afresh for each view, since its sideways direction depends on the camera.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <glm/geometric.hpp>

#include <vector>

namespace engine {

void TrailRenderer::OnEnable() {
    BatchedRenderer::OnEnable();
    world().Module<RenderWorld>().Add(static_cast<Simulated&>(*this));
}

// The points are kept and stop ageing while disabled; Clear is what removes them.
void TrailRenderer::OnDisable() {
    BatchedRenderer::OnDisable();
    world().Module<RenderWorld>().Remove(static_cast<Simulated&>(*this));
}

void TrailRenderer::Simulate(float seconds) {
    // All points age equally and join at the back, so the oldest is in front and dropping can stop
    // at the first one young enough.
    for (Point& point : _points) point.age += seconds;
    while (!_points.empty() && _points.front().age >= time) _points.pop_front();
    if (!emitting) return;
    const glm::vec3 here = transform().worldPosition();
    if (_points.empty() || glm::distance(_points.back().position, here) >= minVertexDistance)
        _points.push_back({here, 0.0f});
}

const Texture& TrailRenderer::texture(const Graphics& graphics) const {
    return graphics.whiteTexture();
}

void TrailRenderer::Emit(SpriteBatch& batch, const CameraView& view) const {
    // The stored points, then the object itself as the live head.
    std::vector<Point> points(_points.begin(), _points.end());
    // Without this the ribbon would trail behind the object by up to minVertexDistance.
    if (emitting) points.push_back({transform().worldPosition(), 0.0f});
    // One point has no length, and a time of 0 would divide by zero below.
    if (points.size() < 2 || time <= 0.0f) return;

    struct Edge {
        glm::vec3 left, right;
        std::uint32_t color;
        float u;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 ahead = points[std::min(i + 1, points.size() - 1)].position;
        const glm::vec3 behind = points[i == 0 ? 0 : i - 1].position;
        // Square to both the path and the view. It vanishes when the neighbours coincide or the
        // path runs along the view, and then the camera's right is used.
        glm::vec3 side = glm::cross(ahead - behind, view.forward);
        const float length = glm::length(side);
        side = length > 1e-6f ? side / length : view.right;
        const float t = Clamp01(points[i].age / time);  // 0 at the head, 1 at the tail
        // With time 0.3, an age of 0.15 gives t 0.5; widths 0.3 to 0 make 0.15 there, so 0.075
        // each side.
        const float halfWidth = Lerp(startWidth, endWidth, t) * 0.5f;
        edges.push_back({points[i].position - side * halfWidth, points[i].position + side * halfWidth,
                         PackColor(startColor + (endColor - startColor) * t), t});
    }
    // Neighbouring quads share an edge, so the strip has no gaps: n points make n - 1 quads.
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const Edge& a = edges[i];
        const Edge& b = edges[i + 1];
        batch.Quad({a.left, {a.u, 0.0f}, a.color}, {b.left, {b.u, 0.0f}, b.color},
                   {b.right, {b.u, 1.0f}, b.color}, {a.right, {a.u, 1.0f}, a.color});
    }
}

}  // namespace engine
