#pragma once
/// Keyframed clips: how named parts of a model move over time. A clip holds, for each part,
/// keys of local position, rotation and scale; sampling interpolates between keys (straight for
/// position and scale, along the sphere for rotation) and holds the first and last key beyond
/// them. A channel without keys leaves the part as it is. Clips are content, owned by whoever
/// loaded them; players borrow them.

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

template <typename T>
struct Key {
    float time;  // seconds from the clip's start
    T value;
};

struct PartCurves {
    std::string part;                 // the name of an object in the model's tree; empty for the model's root
    std::vector<Key<Vec3>> position;  // keys in time order, in each channel
    std::vector<Key<Quat>> rotation;
    std::vector<Key<Vec3>> scale;
};

/// A named moment of a clip, reported once each time playback passes it ("footstep", "hit").
struct ClipEvent {
    float time;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    std::vector<PartCurves> parts;
    std::vector<ClipEvent> events;
};

Vec3 Sample(const std::vector<Key<Vec3>>& keys, float time);
Quat Sample(const std::vector<Key<Quat>>& keys, float time);

/// Where a clip's playback stands after time seconds: wrapped when looping, held at the end
/// otherwise.
float ClipTime(const Clip& clip, float time, bool loop);

/// A clip's parts found in one model. Parts missing from the model are skipped.
class ClipBinding {
public:
    ClipBinding(const Clip& clip, GameObject& model);

    const Clip& clip() const { return *_clip; }
    /// Poses the parts at the clip time; weight below 1 blends from the pose they have now.
    void Apply(float clipTime, float weight = 1.0f) const;

private:
    const Clip* _clip;
    std::vector<std::pair<const PartCurves*, Transform*>> _parts;
};

/// The bindings of every clip that one model plays, made on first use.
class ClipBindings {
public:
    const ClipBinding& For(const Clip& clip, GameObject& model);

private:
    std::vector<std::unique_ptr<ClipBinding>> _bindings;
};

/// Calls report with each event of the clip passed when playback moves from one time to a later
/// one (times before wrapping, in seconds since the clip started).
template <typename Report>
void PassEvents(const Clip& clip, bool loop, float fromTime, float toTime, Report&& report) {
    if (clip.events.empty() || !(toTime > fromTime) || !(clip.length > 0.0f)) return;
    if (!loop) {
        for (const ClipEvent& event : clip.events) {
            if (event.time > fromTime && event.time <= toTime) report(event);
        }
        return;
    }
    // Each lap of the loop that the step touches, so that a long step reports every event passed.
    const float firstLap = std::floor(fromTime / clip.length);
    for (float lap = firstLap; lap * clip.length <= toTime; lap += 1.0f) {
        for (const ClipEvent& event : clip.events) {
            const float at = lap * clip.length + event.time;
            if (at > fromTime && at <= toTime) report(event);
        }
    }
}

}  // namespace engine
