#pragma once
/// Tweens: a value, a position, a scale or an alpha carried to a target over time, through an
/// ease, after an optional delay, and looped if asked. Each tween belongs to a scene object: it
/// goes on while the object is inactive, and dies without completing once the object is destroyed
/// or returned to the pool. Tweens advance in the motion stage, in game time unless told to run
/// in real time. A tween captures its starting value when its delay has passed.
///
///     Tweens& tweens = Tweens::Of(world);
///     tweens.Scale(window, Vec3(1.0f), {.duration = 0.5f, .time = TimeMode::Real});
///     tweens.Delay(gameObject(), 0.5f, [this] { gameObject().SetActive(false); }, TimeMode::Real);

#include "engine/core/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

/// Anything drawn with an alpha that fades: a sprite, a text, a group of controls.
class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void alpha(float value) = 0;
};

enum class LoopType {
    Restart,  // each loop starts again from the start value
    Yoyo,     // every other loop runs backwards
};

struct TweenOptions {
    float duration = 0.0f;  // seconds of one loop; 0 completes on the first update
    Ease ease = DEFAULT_EASE;
    float delay = 0.0f;  // seconds before the tween starts, on the same clock
    int loops = 1;       // a negative count loops until killed
    LoopType loopType = LoopType::Restart;
    TimeMode time = TimeMode::Game;
    std::function<void()> onComplete = nullptr;  // after the end value is written
};

/// One cubic Bézier piece of a path: it leaves the previous end point toward control1 and
/// arrives at end coming from control2.
struct CubicSegment {
    Vec3 control1;
    Vec3 control2;
    Vec3 end;
};

/// A path from wherever the object is when the tween starts, in its parent's space. It is
/// travelled at constant speed, measured over this many pieces of each segment.
struct CubicPath {
    std::vector<CubicSegment> segments;
    int subdivisions = 10;
};

enum class Axis { X, Y, Z };

class Tweens;

/// Refers to a tween; harmless once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    bool isActive() const;
    /// Stops the tween; with complete, first writes its end value and runs its completion.
    void Kill(bool complete = false);

private:
    friend class Tweens;
    TweenHandle(Tweens* tweens, std::uint64_t id) : _tweens(tweens), _id(id) {}
    Tweens* _tweens = nullptr;
    std::uint64_t _id = 0;
};

/// The tweens of one world; a world module.
class Tweens final : public WorldModule {
public:
    explicit Tweens(World& world);
    ~Tweens() override;
    static Tweens& Of(World& world) { return world.Module<Tweens>(); }

    /// Calls apply with each value from one to the other.
    TweenHandle Value(GameObject& owner, float from, float to, TweenOptions options,
                      std::function<void(float)> apply);
    /// A tween of nothing, for its completion: a delay that dies with its object.
    TweenHandle Delay(GameObject& owner, float seconds, std::function<void()> done,
                      TimeMode time = TimeMode::Game);
    /// World position.
    TweenHandle Move(Transform& transform, Vec3 to, TweenOptions options);
    TweenHandle MoveLocal(Transform& transform, Vec3 to, TweenOptions options);
    /// One coordinate of the local position; the others stay free for other tweens.
    TweenHandle MoveLocal(Transform& transform, Axis axis, float to, TweenOptions options);
    /// Local scale.
    TweenHandle Scale(Transform& transform, Vec3 to, TweenOptions options);
    /// The fadable belongs to the owner (a behaviour of it, or drawn by one) and lives as long.
    TweenHandle Fade(GameObject& owner, Fadable& target, float to, TweenOptions options);
    /// Local position along the path; the ease maps time to distance along it.
    TweenHandle Path(Transform& transform, const CubicPath& path, TweenOptions options);

    /// Every tween of the object, with or without completing them.
    void Kill(const GameObject& owner, bool complete = false);
    std::size_t count() const;

    /// The motion stage's tween step; run by the world.
    void Update();

private:
    friend class TweenHandle;

    enum class Kind { Value, Delay, Move, MoveLocal, MoveLocalAxis, Scale, Fade, Path };

    /// A path measured for travel at constant speed.
    struct PathTrack {
        CubicPath path;
        Vec3 start{0.0f};
        std::vector<float> lengths;  // distance from the start to each sample, samples in order
        void Measure(Vec3 from);
        Vec3 At(float progress) const;
    };

    struct Tween {
        std::uint64_t id = 0;
        Weak<GameObject> owner;
        const GameObject* ownerAddress = nullptr;  // for Kill by object; compared, never followed
        TweenOptions options;
        Kind kind = Kind::Delay;
        Transform* transform = nullptr;  // these three live as long as the owner
        Fadable* fadable = nullptr;
        std::unique_ptr<PathTrack> path;
        Axis axis = Axis::X;
        Vec3 from{0.0f};  // a float value or alpha uses x
        Vec3 to{0.0f};
        std::function<void(float)> apply;  // for Value
        float delayLeft = 0.0f;
        float elapsed = 0.0f;  // seconds into the current loop
        int loopsDone = 0;
        bool started = false;
        bool dead = false;
    };

    static Tween Make(GameObject& owner, Kind kind, TweenOptions options);
    static Tween Make(Transform& transform, Kind kind, TweenOptions options);
    TweenHandle Add(Tween tween);
    void KillAt(std::size_t index, bool complete);
    Tween* Find(std::uint64_t id);
    void Start(Tween& tween);
    void Apply(Tween& tween, float progress);
    void Step(std::size_t index, float seconds);
    /// Writes the end value, then runs the completion, which may start new tweens.
    void Complete(std::size_t index);
    void Compact();

    World& _world;
    StageId _stage;
    std::vector<Tween> _tweens;
    std::uint64_t _nextId = 1;
    int _updating = 0;  // inside a walk of _tweens, which must not be compacted meanwhile
};

/// A point of a cubic Bézier curve at parameter t in [0, 1].
Vec3 CubicPoint(Vec3 start, const CubicSegment& segment, float t);

}  // namespace engine
