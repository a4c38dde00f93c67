// The cost of a frame of the scene and motion layers with a room's worth of objects: views that
// update, tweens in flight, and pooled effects taken and returned every frame.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr float FRAME = 1.0f / 60.0f;

class Spinner final : public Behaviour {
protected:
    void Update() override { transform().localRotationZ(world().time().time() * 90.0f); }
};

struct Room {
    ManualClock clock{0};
    Random random{1};
    World world{{.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}};
    GameObject* root = nullptr;

    explicit Room(int views) {
        world.LoadBootScene("Boot");
        world.templates().Register("effect", [](GameObject& effect) {
            effect.CreateChild("sprite");
            effect.AddBehaviour<Spinner>();
        });
        root = &world.bootScene().CreateRoot("game");
        for (int i = 0; i < views; ++i) {
            GameObject& view = root->CreateChild("view");
            view.CreateChild("body").AddBehaviour<Spinner>();
            view.AddBehaviour<Spinner>();
        }
    }
};

void BM_FrameWithViews(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    for (auto _ : state) room.world.RunFrame(FRAME);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithViews)->Arg(100)->Arg(1000);

void BM_FrameWithTweens(benchmark::State& state) {
    Room room(0);
    Tweens& tweens = Tweens::Of(room.world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        tweens.MoveLocal(room.root->CreateChild("text").transform(), Vec3(1, 2, 3),
                         {.duration = 1.0f, .loops = -1, .loopType = LoopType::Yoyo});
    }
    for (auto _ : state) room.world.RunFrame(FRAME);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithTweens)->Arg(100)->Arg(1000);

// Each frame spawns a burst of effects and returns the previous burst to the pool.
void BM_PoolChurn(benchmark::State& state) {
    Room room(static_cast<int>(state.range(1)));
    const int burst = static_cast<int>(state.range(0));
    std::vector<GameObject*> live;
    for (auto _ : state) {
        for (GameObject* effect : live) room.world.pool().Despawn(*effect);
        live.clear();
        for (int i = 0; i < burst; ++i) live.push_back(room.world.pool().Spawn("effect", *room.root));
        room.world.RunFrame(FRAME);
    }
    state.SetItemsProcessed(state.iterations() * burst);
}
// Pooled effects here carry a behaviour each, so that their returns touch the update list.
BENCHMARK(BM_PoolChurn)->Args({20, 0})->Args({200, 0})->Args({200, 1000});

}  // namespace
