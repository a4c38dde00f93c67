#pragma once
/// The motion stage's second step: every enabled animator and track player, advanced once a
/// frame after the tweens.

#include "engine/core/Time.h"
#include "engine/motion/Clip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// The base of the behaviours that play clips on their object's tree: advanced by the motion
/// stage while enabled, on their clock and at their speed.
class ClipPlayer : public Behaviour {
public:
    float speed() const { return _speed; }
    void speed(float value) { _speed = value; }

    /// Hears the events of the clips played.
    std::function<void(std::string_view)> onEvent;

    /// Moves playback on by this frame and poses the parts.
    virtual void Advance(const FrameTime& time) = 0;

protected:
    explicit ClipPlayer(TimeMode time) : _time(time) {}

    void OnEnable() override;
    void OnDisable() override;

    /// The seconds playback moves on this frame.
    float Step(const FrameTime& time) const;
    void Pose(const Clip& clip, float time, bool loop, float weight = 1.0f);
    void Report(const Clip& clip, bool loop, float fromTime, float toTime);

private:
    TimeMode _time;
    float _speed = 1.0f;
    ClipBindings _bindings;
};

/// A world module; players join it while enabled.
class Animation final : public WorldModule {
public:
    explicit Animation(World& world);
    ~Animation() override;
    static Animation& Of(World& world) { return world.Module<Animation>(); }

    void Add(ClipPlayer& player);
    void Remove(ClipPlayer& player);

private:
    void Update();

    World& _world;
    StageId _stage;
    std::vector<ClipPlayer*> _players;  // null once removed during a pass
    bool _updating = false;
};

}  // namespace engine
