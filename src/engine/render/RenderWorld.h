#pragma once
/// A world's drawing: the cameras and renderers that are enabled in it, the light of its scenes,
/// and the frame work that moves particles and trails (motion stage) and draws every camera
/// (present stage, at DRAW_ORDER: after destruction, scene changes and layout). Without attached
/// Graphics the world runs whole but draws nothing, as in the playtest driver without --render.

#include "engine/render/Gpu.h"
#include "engine/scene/FrameStage.h"
#include "engine/scene/World.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class BatchedRenderer;
class Camera;
class Graphics;
class MeshRenderer;
class RenderTexture;
struct CameraView;

/// One light for the whole world, as the diorama wants, plus the light of the shadows.
struct Lighting {
    glm::vec3 direction{-0.35f, 0.45f, 0.82f};  // the way it travels: down onto the floor (+z)
    glm::vec3 color{0.72f, 0.70f, 0.66f};
    glm::vec3 ambient{0.42f, 0.44f, 0.50f};
};

/// What moves each frame in the motion stage, in game time (particles).
class Simulated {
public:
    virtual ~Simulated() = default;
    virtual void Simulate(float seconds) = 0;
};

class RenderWorld final : public WorldModule {
public:
    static constexpr int DRAW_ORDER = 1000;  // in the present stage; the ui lays out below it

    explicit RenderWorld(World& world);
    ~RenderWorld() override;

    /// Draws from now on with these graphics (borrowed), or stops drawing when null.
    void Attach(Graphics* graphics) { _graphics = graphics; }
    Graphics* graphics() const { return _graphics; }
    World& world() const { return _world; }

    Lighting lighting;

    /// Draws every enabled camera, by depth. The present stage calls it each frame.
    void Draw();
    /// Draw calls of the last Draw.
    int lastDrawCalls() const { return _lastDrawCalls; }

    // Renderers join while enabled on an active object; each class registers itself.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Add(BatchedRenderer& renderer);
    void Remove(BatchedRenderer& renderer);
    void Add(Simulated& simulated);
    void Remove(Simulated& simulated);

private:
    struct Target {
        GLuint framebuffer;
        glm::ivec2 size;
    };

    void DrawCamera(const Camera& camera, Target target);
    void DrawMeshes(const CameraView& view, std::uint32_t mask);
    void DrawBatched(const CameraView& view, std::uint32_t mask);
    /// The screen picture that cameras before a post pass draw into.
    RenderTexture& ScreenBuffer(int which);

    World& _world;
    Graphics* _graphics = nullptr;
    std::vector<StageId> _stages;
    std::vector<Camera*> _cameras;
    std::vector<MeshRenderer*> _meshes;
    std::vector<BatchedRenderer*> _batched;
    std::vector<Simulated*> _simulated;
    std::vector<std::unique_ptr<RenderTexture>> _screenBuffers;  // two, for passes after passes
    int _lastDrawCalls = 0;
};

}  // namespace engine
