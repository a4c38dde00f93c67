// Drawing off screen at the window's size: a bare scene of instanced, lit models seen by the
// room's tilted camera, with the final full-screen pass. Each frame waits for the GPU to finish,
// so the time is the real cost of drawing.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace engine;

// Red and green of 0.5 in the distortion texture mean no shift; the extremes 0 and 1 shift the
// picture by 0.01 of its size when _Aspect is 0. The uniform names must match those set on the
// material in Stage. The version directive has to be the first line of the shader, so the string
// opens with it.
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

/// A window, its graphics and a world that draws, with the room's camera rig: the main camera,
/// the distortion camera into its texture, and the final camera's full-screen pass.
struct Stage {
    // The members are all built by the time this body runs, so it can hand out the addresses of
    // graphics, distortion and final. The distortion and final cameras are created either way and
    // only switched off without the final pass.
    explicit Stage(bool finalPass) {
        world.LoadBootScene("Boot");
        world.Module<RenderWorld>().Attach(&graphics);
        GameObject& rig = Root("camera");
        rig.transform().localPosition({0.0f, -9.0f, -14.0f});
        rig.transform().localEulerAngles({-35.0f, 0.0f, 0.0f});
        Camera& main = rig.AddBehaviour<Camera>();
        main.orthographicSize = 9.0f;
        main.background = Color(0.2f, 0.22f, 0.3f, 1.0f);
        // The main camera sees layer 0 and the distortion camera layer 1, so neither draws the
        // other's objects.
        main.cullingMask = LayerBit(0);

        // A child of the rig with the same orthographic size, so it shares the main camera's place
        // and tilt and its texture lines up with the picture.
        Camera& distortionCamera = rig.CreateChild("distortion").AddBehaviour<Camera>();
        distortionCamera.orthographicSize = main.orthographicSize;
        distortionCamera.cullingMask = LayerBit(1);
        // The neutral value of the final shader: (0.5 - 0.5) * 0.02 gives no offset wherever
        // nothing is drawn.
        distortionCamera.background = Color(0.5f, 0.5f, 0.0f, 0.0f);
        distortionCamera.target = &distortion;
        distortionCamera.enabled(finalPass);

        final.SetTexture("_DistortionTex", &distortion);
        // Leaves the shader's factor 1 - _Aspect at 1, the full strength of the distortion.
        final.SetFloat("_Aspect", 0.0f);
        Camera& finalCamera = rig.CreateChild("final").AddBehaviour<Camera>();
        // An empty mask draws no objects: this camera exists for its full-screen pass alone.
        finalCamera.cullingMask = 0;
        finalCamera.clear = CameraClear::Nothing;
        // The pass samples what the other two cameras have drawn, so it has to come after them.
        finalCamera.depth = 1;
        finalCamera.postPass = &final;
        finalCamera.enabled(finalPass);
    }
    GameObject& Root(const char* name) { return world.bootScene().CreateRoot(name); }
    // Position and scale are relative to the parent, so a model's parts follow its root.
    GameObject& Part(GameObject& parent, Primitive primitive, glm::vec3 at, glm::vec3 scale, Color color) {
        GameObject& part = parent.CreateChild("part");
        part.transform().localPosition(at);
        part.transform().localScale(scale);
        part.AddBehaviour<MeshRenderer>(primitive, color);
        return part;
    }
    /// Runs frames as the benchmark asks, each waiting for the GPU.
    void Run(benchmark::State& state) {
        world.RunFrame(1.0f / 60.0f);  // the first frame makes the screen buffers
        // Waits out the setup's GPU work, which would otherwise be charged to the first timed
        // frame.
        glFinish();
        for (auto _ : state) {
            world.RunFrame(1.0f / 60.0f);
            glFinish();
        }
        // Read once after the loop: the count of the last frame, not a sum over the run.
        state.counters["drawCalls"] = world.FindModule<RenderWorld>()->lastDrawCalls();
    }

    // Must stay above window: members are initialized in the order of declaration, and SDL picks
    // its driver when video starts. The last argument 0 keeps a driver already set in the
    // environment, and setenv returns 0 in that case as well.
    bool video = setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0;
    Window window{WindowOptions{.title = "bench", .size = {540, 960}, .resizable = false}};
    // Comes after the window, whose drawable size it takes, and before the world, which draws
    // through it and is destroyed sooner.
    Graphics graphics{window.drawableSize()};
    ManualClock clock{0};
    Random random{1};
    World world{{.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}};
    // This texture and the material below are declared after graphics and window, and so are
    // released while both still exist.
    RenderTexture distortion{540, 960, false};
    Material final{graphics.shaders().AddFullScreen("Game/Final", FINAL_FRAGMENT)};
};

// Arguments: triangles, and whether the distortion camera and the final pass run.
void BareScene(benchmark::State& state) {
    Stage stage(state.range(1) != 0);
    const std::size_t perModel = stage.graphics.PrimitiveMesh(Primitive::Sphere).triangleCount();
    // Rounds up to whole spheres, so at least the asked number of triangles is drawn. If a sphere
    // had 960, then 20000 would give 20959 / 960 = 21 models and 20160 triangles.
    const int models = static_cast<int>((static_cast<std::size_t>(state.range(0)) + perModel - 1) / perModel);
    for (int i = 0; i < models; ++i) {
        GameObject& model = stage.Root("model");
        // Ten to a row, x from -4.5 to 4.5, with each further row 0.9 higher.
        model.transform().localPosition(
            {-4.5f + static_cast<float>(i % 10), -8.0f + static_cast<float>(i / 10) * 0.9f, -0.4f});
        stage.Part(model, Primitive::Sphere, {0, 0, 0}, glm::vec3(0.8f),
                   Color(0.8f, 0.4f + 0.03f * static_cast<float>(i % 10), 0.3f, 1.0f));
    }
    stage.Run(state);
    // The number really drawn after rounding up, not the one asked for.
    state.counters["triangles"] = static_cast<double>(static_cast<std::size_t>(models) * perModel);
}

// A full room of a fight: walls round a 9 x 15 floor of tiles, a hero and twenty enemies built
// of parts on their shadows with health bars, thirty bullets with trails, sparks and numbers.
void FightRoom(benchmark::State& state) {
    Stage stage(true);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 9; ++x) {
            GameObject& tile = stage.Root("tile");
            tile.transform().localPosition({-4.0f + x, -7.0f + y, 0.0f});
            const float shade = (x + y) % 2 == 0 ? 0.55f : 0.5f;
            // The low sorting order keeps the floor under the other sprites, such as shadows and
            // bars.
            tile.AddBehaviour<SpriteRenderer>(nullptr, glm::vec2(1.0f),
                                              Color(shade, shade + 0.08f, 0.45f, 1.0f))
                .sortingOrder = -200;
            // Only the border cells get a wall: 135 cells less the inner 7 x 13 leave 44, each
            // made of a block and a slightly wider cap. Their floor tile is already placed above.
            if (x != 0 && x != 8 && y != 0 && y != 14) continue;
            GameObject& wall = stage.Root("wall");
            wall.transform().localPosition({-4.0f + x, -7.0f + y, 0.0f});
            stage.Part(wall, Primitive::Box, {0, 0, -0.5f}, glm::vec3(1.0f), Color(0.55f, 0.5f, 0.6f, 1.0f));
            stage.Part(wall, Primitive::Box, {0, 0, -1.1f}, glm::vec3(1.05f, 1.05f, 0.2f),
                       Color(0.6f, 0.55f, 0.65f, 1.0f));
        }
    }
    // Height runs towards negative z, the camera's side: body at -0.6, head at -1.3, cone at -1.7
    // and the bar on top at -2.2.
    auto creature = [&](glm::vec3 at, Color color) {
        GameObject& body = stage.Root("creature");
        body.transform().localPosition(at);
        body.AddBehaviour<BlobShadow>(1.2f);
        stage.Part(body, Primitive::Capsule, {0, 0, -0.6f}, {0.6f, 0.6f, 0.45f}, color);
        stage.Part(body, Primitive::Sphere, {0, 0, -1.3f}, glm::vec3(0.5f), color);
        stage.Part(body, Primitive::Cone, {0, 0, -1.7f}, {0.4f, 0.4f, 0.3f}, Color(0.9f, 0.2f, 0.2f, 1.0f));
        GameObject& bar = body.CreateChild("bar");
        bar.transform().localPosition({0, 0, -2.2f});
        bar.AddBehaviour<SpriteRenderer>(nullptr, glm::vec2(0.8f, 0.12f), Color(0.1f, 0.1f, 0.1f, 1.0f))
            .faceCamera = true;
        // Smaller than the dark sprite behind it, which leaves a rim of 0.05 at the sides and 0.02
        // above and below.
        bar.AddBehaviour<SpriteRenderer>(nullptr, glm::vec2(0.7f, 0.08f), Color(0.9f, 0.2f, 0.2f, 1.0f))
            .faceCamera = true;
    };
    creature({0.0f, -5.0f, 0.0f}, Color(0.2f, 0.45f, 0.9f, 1.0f));
    // Five columns and four rows, from (-3, -1) to (3, 4.1); i / 5 is a whole-number division,
    // which gives the row.
    for (int i = 0; i < 20; ++i)
        creature({-3.0f + (i % 5) * 1.5f, -1.0f + (i / 5) * 1.7f, 0.0f}, Color(0.4f, 0.8f, 0.3f, 1.0f));
    for (int i = 0; i < 30; ++i) {
        GameObject& bullet = stage.Root("bullet");
        bullet.transform().localPosition({-3.5f + (i % 10) * 0.8f, -3.0f + (i / 10) * 0.6f, -0.5f});
        stage.Part(bullet, Primitive::Sphere, {0, 0, 0}, glm::vec3(0.3f), Color(1.0f, 0.3f, 0.8f, 1.0f));
        TrailRenderer& trail = bullet.AddBehaviour<TrailRenderer>();
        trail.startColor = Color(1.0f, 0.4f, 0.9f, 0.8f);
    }
    for (int i = 0; i < 3; ++i) {
        ParticleSettings sparks;
        sparks.burst = 40;
        // Looping keeps the sparks coming for as long as the benchmark runs, instead of one burst
        // that dies out.
        sparks.loop = true;
        // Seeds 1, 2 and 3 make the three bursts differ from each other yet repeat in every run.
        sparks.seed = static_cast<std::uint64_t>(i) + 1;
        GameObject& hit = stage.Root("hit");
        hit.transform().localPosition({-2.0f + i * 2.0f, 1.0f, -1.0f});
        hit.AddBehaviour<ParticleSystem>(sparks).material = &stage.graphics.additiveMaterial();
    }
    stage.Run(state);
}

// The same 20000 triangles with and without the final pass, so the difference is the cost of that
// pass and the distortion camera. Real time is used because waiting for the GPU need not show up
// as CPU time.
BENCHMARK(BareScene)
    ->ArgNames({"triangles", "finalPass"})
    ->Args({20000, 1})
    ->Args({20000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FightRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
