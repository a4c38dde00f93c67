// An ordinary fight drawn as the game draws it, off screen at 540 x 960: a dungeon's look on a
// room of the first floor's size, with the hero, five enemies of the dungeon's common kinds and
// its biggest boss, twenty of its shots in flight and a thrown weapon, through the dungeon's
// camera rig with its distortion texture and final pass. Each frame waits for the GPU to finish.
// One run for each dungeon's look.

#include "ecs/battle/GameComponents.h"
#include "engine/render/RenderWorld.h"
#include "support/DrawnRoom.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using testing_support::DrawnRoom;

constexpr glm::ivec2 SCREEN{540, 960};
constexpr engine::Vec2 ROOM{11, 13};

/// The resource folder beside the program, as the game finds its own.
std::string ResourcesBeside() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources").string();
}

/// Four pillars, the door, the hero, three common enemies twice over but for the boss in the last
/// place, twenty shots of two kinds and the thrown weapon.
void PlaceFight(DrawnRoom& fight) {
    fight.PlaceRoom();
    for (engine::Vec2 pillar :
         {engine::Vec2{-3, 4.5f}, engine::Vec2{3, 4.5f}, engine::Vec2{-3, 8.5f}, engine::Vec2{3, 8.5f}})
        fight.Placed(pillar).isWall(true);
    fight.Placed({0.0f, 12.5f}).AddDoor(2);
    fight.Hero({0.0f, 2.0f}, 90.0f, 140.0f);
    const LibEnemy* kinds[] = {&fight.slime, &fight.bat, &fight.spitter,
                               &fight.slime, &fight.bat, &fight.lord};
    for (int i = 0; i < 6; ++i) {
        fight.Enemy(*kinds[i],
                    {-3.5f + static_cast<float>(i % 3) * 3.5f, 6.5f + static_cast<float>(i / 3) * 3.0f},
                    i % 2 == 0 ? 40.0f : 22.0f, 40.0f);
    }
    for (int i = 0; i < 20; ++i) {
        fight.Shot(i % 2 == 0 ? fight.spit : fight.bone,
                   {-4.0f + static_cast<float>(i % 10) * 0.9f, 3.5f + static_cast<float>(i / 10) * 1.2f},
                   true, static_cast<float>(i * 41), engine::Vec3(0.6f));
    }
    fight.Weapon({1.0f, 4.0f}, -60.0f, EffectViewType::NONE);
}

void OrdinaryFight(benchmark::State& state) {
    const testing_support::FightKit& kit = testing_support::FIGHT_KITS[state.range(0)];
    state.SetLabel(kit.look);
    DrawnRoom fight(SCREEN, ResourcesBeside(), kit.look, ROOM);
    fight.Dress(kit);
    PlaceFight(fight);
    fight.FitCamera(4.0f);
    const auto frame = [&] {
        fight.Frame();
        glFinish();
    };
    for (int i = 0; i < 10; ++i) frame();  // views spawned, trails filled
    for (auto _ : state) frame();
    state.counters["drawCalls"] = fight.world.FindModule<engine::RenderWorld>()->lastDrawCalls();
}

BENCHMARK(OrdinaryFight)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
