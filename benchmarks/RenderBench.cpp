// Drawing off screen at the window's size: a bare scene of instanced, lit models seen by the
// room's tilted camera, with the final full-screen pass. Each frame waits for the GPU to finish,
// so the time is the real cost of drawing.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace engine;

constexpr const char* FINAL_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _DistortionTex;
uniform float _Aspect;
out vec4 fragColor;
void main() {
    vec2 offset = (texture(_DistortionTex, vUv).rg - 0.5) * 0.02 * (1.0 - _Aspect);
    fragColor = texture(_MainTex, vUv + offset);
}
)";

// Arguments: triangles, and whether the distortion camera and the final pass run.
void BareScene(benchmark::State& state) {
    const int triangles = static_cast<int>(state.range(0));
    const bool finalPass = state.range(1) != 0;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window(WindowOptions{.title = "bench", .size = {540, 960}, .resizable = false});
    Graphics graphics(window.drawableSize());
    ManualClock clock{0};
    Random random{1};
    World world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}});
    world.LoadBootScene("Boot");
    world.Module<RenderWorld>().Attach(&graphics);

    GameObject& rig = world.bootScene().CreateRoot("camera");
    rig.transform().localPosition({0.0f, -9.0f, -14.0f});
    rig.transform().localEulerAngles({-35.0f, 0.0f, 0.0f});
    Camera& main = rig.AddBehaviour<Camera>();
    main.orthographicSize = 9.0f;
    main.background = Color(0.2f, 0.22f, 0.3f, 1.0f);
    main.cullingMask = LayerBit(0);

    RenderTexture distortion(540, 960, false);
    GameObject& distortionObject = rig.CreateChild("distortion");
    Camera& distortionCamera = distortionObject.AddBehaviour<Camera>();
    distortionCamera.orthographicSize = main.orthographicSize;
    distortionCamera.cullingMask = LayerBit(1);
    distortionCamera.background = Color(0.5f, 0.5f, 0.0f, 0.0f);
    distortionCamera.target = &distortion;
    distortionCamera.enabled(finalPass);

    const Shader& shader = graphics.shaders().AddFullScreen("Game/Final", FINAL_FRAGMENT);
    Material final(shader);
    final.SetTexture("_DistortionTex", &distortion);
    final.SetFloat("_Aspect", 0.0f);
    GameObject& finalObject = rig.CreateChild("final");
    Camera& finalCamera = finalObject.AddBehaviour<Camera>();
    finalCamera.cullingMask = 0;
    finalCamera.clear = CameraClear::Nothing;
    finalCamera.depth = 1;
    finalCamera.postPass = &final;
    finalCamera.enabled(finalPass);

    const std::size_t perModel = graphics.PrimitiveMesh(Primitive::Sphere).triangleCount();
    const int models = static_cast<int>((static_cast<std::size_t>(triangles) + perModel - 1) / perModel);
    for (int i = 0; i < models; ++i) {
        GameObject& model = world.bootScene().CreateRoot("model");
        model.transform().localPosition(
            {-4.5f + static_cast<float>(i % 10), -8.0f + static_cast<float>(i / 10) * 0.9f, -0.4f});
        model.transform().localScale(glm::vec3(0.8f));
        model.AddBehaviour<MeshRenderer>(Primitive::Sphere,
                                         Color(0.8f, 0.4f + 0.03f * static_cast<float>(i % 10), 0.3f, 1.0f));
    }

    world.RunFrame(1.0f / 60.0f);  // the first frame makes the screen buffers
    glFinish();
    for (auto _ : state) {
        world.RunFrame(1.0f / 60.0f);
        glFinish();
    }
    state.counters["triangles"] = static_cast<double>(static_cast<std::size_t>(models) * perModel);
    state.counters["drawCalls"] = world.FindModule<RenderWorld>()->lastDrawCalls();
}
BENCHMARK(BareScene)
    ->ArgNames({"triangles", "finalPass"})
    ->Args({20000, 1})
    ->Args({20000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
