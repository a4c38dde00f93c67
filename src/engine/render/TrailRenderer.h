#pragma once
/// A ribbon left behind a moving object (a thrown weapon, a bullet, a drop): the points it passed
/// in the last `time` seconds of game time, narrowing and fading from the object to the tail.
/// The ribbon lies square to the camera's view.

#include "engine/render/BatchedRenderer.h"
#include "engine/render/RenderWorld.h"

#include <glm/vec3.hpp>

#include <deque>

namespace engine {

class TrailRenderer final : public BatchedRenderer, public Simulated {
public:
    float time = 0.3f;        // seconds a point stays
    float startWidth = 0.3f;  // world units, at the object
    float endWidth = 0.0f;    // at the tail
    Color startColor{1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;  // world units the object moves before a point is kept
    bool emitting = true;

    /// Forgets every point, as when a pooled bullet is reused elsewhere.
    void Clear() { _points.clear(); }
    std::size_t pointCount() const { return _points.size(); }

    void Simulate(float seconds) override;
    const Texture& texture(const Graphics& graphics) const override;
    void Emit(SpriteBatch& batch, const CameraView& view) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        glm::vec3 position;
        float age;
    };
    std::deque<Point> _points;  // oldest first
};

}  // namespace engine
