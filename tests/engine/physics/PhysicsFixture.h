#pragma once
// A world with physics and no window, and quick ways to put bodies, walls and listeners in it.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

constexpr float FRAME = 1.0f / 60.0f;

/// Writes what its object hears as "<own> <event> <other>", and may act on it.
class Journal final : public Behaviour, public IContactListener {
public:
    explicit Journal(std::vector<std::string>& lines) : _lines(lines) {}

    std::vector<ContactReport> contacts;  // copies of the enter reports' numbers
    std::function<void(Collider& other)> onEnter;

    void OnContactEnter(const ContactReport& report) override {
        Write("contact", report.other);
        contacts.push_back(report);
        if (onEnter) onEnter(report.other);
    }
    void OnContactExit(const ContactReport& report) override { Write("contact-exit", report.other); }
    void OnOverlapEnter(Collider& other) override {
        Write("overlap", other);
        if (onEnter) onEnter(other);
    }
    void OnOverlapExit(Collider& other) override { Write("overlap-exit", other); }

private:
    void Write(const char* event, const Collider& other) {
        _lines.push_back(gameObject().name() + " " + event + " " + other.gameObject().name());
    }
    std::vector<std::string>& _lines;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() : world({.clock = clock, .random = random, .resources = nullptr, .dataFolder = {}}) {
        world.LoadBootScene("Boot");
    }

    Physics& physics() { return world.Module<Physics>(); }
    void Frames(int count, float seconds = FRAME) {
        for (int i = 0; i < count; ++i) world.RunFrame(seconds);
    }

    GameObject& Object(std::string name, Vec2 at) {
        GameObject& object = world.bootScene().CreateRoot(std::move(name));
        object.transform().localPosition({at.x, at.y, 0.0f});
        return object;
    }
    /// A body with a circle and a journal.
    GameObject& Ball(std::string name, Vec2 at, CircleSettings circle, BodyKind kind = BodyKind::Dynamic) {
        GameObject& object = Object(std::move(name), at);
        object.AddBehaviour<Rigidbody>(kind);
        object.AddBehaviour<CircleCollider>(std::move(circle));
        object.AddBehaviour<Journal>(lines);
        return object;
    }
    /// A still one-cell wall box with a journal.
    GameObject& Wall(std::string name, Vec2 at, Vec2 size = Vec2(1.0f)) {
        GameObject& object = Object(std::move(name), at);
        object.AddBehaviour<BoxCollider>(BoxSettings{.size = size, .layer = "LevelWall"});
        object.AddBehaviour<Journal>(lines);
        return object;
    }
    /// What was heard so far, sorted (which side of a touch hears first is Box2D's affair), emptied.
    std::vector<std::string> Take() {
        std::vector<std::string> heard = std::exchange(lines, {});
        std::sort(heard.begin(), heard.end());
        return heard;
    }

    ManualClock clock{0};
    Random random{7};
    std::vector<std::string> lines;  // before the world, whose objects write into it
    World world;
};

using Lines = std::vector<std::string>;

}  // namespace engine::testing
