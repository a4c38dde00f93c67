// An ordinary fight drawn as the game draws it, off screen at 540 x 960: the crypt's look on a
// room of the first floor's size, with the hero, six enemies of the starter kinds, twenty of
// their shots in flight and a thrown weapon, through the dungeon's camera rig with its
// distortion texture and final pass. Each frame waits for the GPU to finish.

#include "support/DrawnRoom.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr glm::ivec2 SCREEN{540, 960};
constexpr int ROOM_WIDTH = 11, ROOM_HEIGHT = 13;

/// The resource folder beside the program, as the game finds its own.
std::string ResourcesBeside() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources").string();
}

struct Fight : testing_support::DrawnRoom {
    Fight() : DrawnRoom(SCREEN, ResourcesBeside(), "Crypt") {
        Build();
        FitCamera(4.0f);
    }

    void Build() {
        Floor(ROOM_WIDTH, ROOM_HEIGHT);
        for (engine::Vec2 pillar :
             {engine::Vec2{-3, 4.5f}, engine::Vec2{3, 4.5f}, engine::Vec2{-3, 8.5f}, engine::Vec2{3, 8.5f}})
            Placed(pillar).isWall(true);
        Placed({0.0f, 12.5f}).AddDoor(2);
        Hero({0.0f, 2.0f}, 90.0f, 140.0f);
        const LibEnemy* kinds[] = {&slime, &bat, &spitter, &slime, &bat, &spitter};
        for (int i = 0; i < 6; ++i)
            Enemy(*kinds[i],
                  {-3.5f + static_cast<float>(i % 3) * 3.5f, 6.5f + static_cast<float>(i / 3) * 3.0f},
                  i % 2 == 0 ? 40.0f : 22.0f, 40.0f);
        for (int i = 0; i < 20; ++i)
            Bullet(i % 2 == 0 ? spit : bone,
                   {-4.0f + static_cast<float>(i % 10) * 0.9f, 3.5f + static_cast<float>(i / 10) * 1.2f},
                   static_cast<float>(i * 41), engine::Vec3(0.6f));
        Weapon({1.0f, 4.0f}, -60.0f, EffectViewType::NONE);
    }

    void Frame() {
        RunFrame(1.0f / 60.0f);
        glFinish();
    }
};

void OrdinaryFight(benchmark::State& state) {
    Fight fight;
    for (int i = 0; i < 10; ++i) fight.Frame();  // views spawned, trails filled
    for (auto _ : state) fight.Frame();
    state.counters["drawCalls"] = fight.world.FindModule<engine::RenderWorld>()->lastDrawCalls();
}

BENCHMARK(OrdinaryFight)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
