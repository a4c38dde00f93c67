#pragma once
/// The seven stages of a frame, and the registry through which each layer plugs its work into
/// them. The scene layer cannot include the layers below it (motion, physics, ui, render,
/// platform), so they register here: platform in Input, motion in Motion, physics in Physics,
/// ui and render in Present.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// In frame order.
enum class FrameStage {
    Input,       // touches and service callbacks
    PerFrame,    // behaviours' Update, by update order
    Routines,    // delayed calls, then routines waiting on frames, seconds or other routines
    Motion,      // tweens, animators, particles
    Physics,     // one physics step
    Present,     // deferred destruction and scene changes, then layout and drawing
    EndOfFrame,  // routines waiting for the end of the frame
};

struct StageId {
    std::uint64_t value = 0;
};

class FrameStages final {
public:
    using Work = std::function<void()>;

    /// Work of a stage runs by order, lower first, and in order of adding among equals. The
    /// world's own work of each stage is added first, at order 0. The name is for the log.
    StageId Add(FrameStage stage, std::string name, Work work, int order = 0);
    /// Removing work while its stage runs is allowed; an unknown id is ignored.
    void Remove(StageId id);

    void Run(FrameStage stage);
    /// The names of a stage's work in running order.
    std::vector<std::string> Names(FrameStage stage) const;

private:
    struct Entry {
        FrameStage stage;
        int order;
        std::uint64_t id;
        std::string name;
        Work work;
    };

    void Compact();

    std::vector<Entry> _entries;  // sorted by stage, order, then id
    std::uint64_t _nextId = 1;
    int _running = 0;
    bool _removed = false;
};

}  // namespace engine
