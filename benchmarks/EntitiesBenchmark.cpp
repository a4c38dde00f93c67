// The battle world's hot path: views follow their entities' positions through change events.
// Over 1,000 entities with one listener each, a frame replaces every position and delivers the
// changes; a steady frame also adds and removes one-frame components and walks a group. The
// allocation counter must read 0.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "ecs/Contexts.h"
#include "ecs/battle/GameEventSystems.h"

namespace {

long allocations = 0;

constexpr int ENTITIES = 1000;

class Follower final : public IPositionListener, public IAttackTriggerListener {
public:
    float sink = 0;
    void OnPosition(GameEntity&, engine::Vec2 value) override { sink += value.x; }
    void OnAttackTrigger(GameEntity&, int attack, float) override { sink += static_cast<float>(attack); }
};

struct World {
    Contexts contexts;
    PositionEventSystem positions{contexts};
    AttackTriggerEventSystem attacks{contexts};
    Follower follower;
    std::vector<GameEntity*> entities;

    World() {
        ContextsIdExtensions::SubscribeId(contexts);
        for (int i = 0; i < ENTITIES; ++i) {
            GameEntity& entity = contexts.game().CreateEntity();
            entity.AddPosition(engine::Vec2(0, 0));
            entity.AddPositionListener(follower);
            entity.AddAttackTriggerListener(follower);
            entities.push_back(&entity);
        }
    }

    void ReplacePositions(float frame) {
        for (GameEntity* entity : entities) entity->ReplacePosition(engine::Vec2(frame, 1));
        static_cast<engine::IExecuteSystem&>(positions).Execute();
    }

    void SteadyFrame(float frame) {
        ReplacePositions(frame);
        for (int i = 0; i < ENTITIES; i += 10) entities[i]->AddAttackTrigger(1, 1.f);
        for (GameEntity& entity : contexts.game().GetGroup(GameMatcher::AttackTrigger()).Snapshot())
            entity.ReplaceAttackTrigger(2, 1.f);
        static_cast<engine::IExecuteSystem&>(attacks).Execute();
        for (int i = 0; i < ENTITIES; i += 10) entities[i]->RemoveAttackTrigger();
    }
};

void BM_ReplacePositionWithDelivery(benchmark::State& state) {
    World world;
    float frame = 0;
    world.ReplacePositions(frame);  // the pools and buffers reach their size
    for (auto _ : state) world.ReplacePositions(++frame);
    benchmark::DoNotOptimize(world.follower.sink);
    state.SetItemsProcessed(state.iterations() * ENTITIES);
    state.counters["ns per entity"] =
        benchmark::Counter(static_cast<double>(state.iterations() * ENTITIES),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplacePositionWithDelivery);

void BM_SteadyFrameAllocations(benchmark::State& state) {
    World world;
    float frame = 0;
    world.SteadyFrame(frame);
    world.SteadyFrame(++frame);
    const long before = allocations;
    for (auto _ : state) world.SteadyFrame(++frame);
    state.counters["allocations per frame"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyFrameAllocations);

}  // namespace

// Counts every allocation of the program, so that a frame's can be read. These replace the global
// pair, so malloc and free do match; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
// The rest of the family goes through the same pair, so that no allocation is made by the
// runtime's own new and freed here (the address sanitizer tells the two apart).
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
