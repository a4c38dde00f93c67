#pragma once
// A world with no window, a boot scene, and a journal that behaviours write their life into.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

constexpr float FRAME = 1.0f / 60.0f;

/// Writes "<label> <event>" into a journal for each callback.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string label, int order = 0)
        : _journal(journal), label(std::move(label)) {
        updateOrder(order);
    }

    int updates = 0;
    bool journalUpdates = false;  // off, so that frames run to reach a later point stay quiet

protected:
    void OnCreate() override { Write("create"); }
    void OnEnable() override { Write("enable"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void Update() override {
        ++updates;
        if (journalUpdates) Write("update");
    }

private:
    void Write(const char* event) { _journal.push_back(label + " " + event); }

    std::vector<std::string>& _journal;

public:
    std::string label;
};

class WorldTest : public ::testing::Test {
protected:
    WorldTest() : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
        world.LoadBootScene("Boot");
    }

    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) world.RunFrame(seconds);
    }
    GameObject& Root(std::string name = "object") { return world.bootScene().CreateRoot(std::move(name)); }
    Recorder& Record(GameObject& object, std::string label, int order = 0) {
        return object.AddBehaviour<Recorder>(journal, std::move(label), order);
    }
    /// The journal so far, emptied.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    ManualClock clock{0};
    Random random{7};
    std::vector<std::string> journal;  // before the world, which writes into it as it goes
    World world;
};

using Lines = std::vector<std::string>;

}  // namespace engine::testing
