/*
 * Samples keyframes and writes the resulting pose to a model's transforms. A ClipBinding resolves
 * part names to transforms once, so that applying a pose needs no search by name; ClipBindings
 * keeps one binding for each clip. ClipTime turns running time into a time within the clip, which
 * Apply then passes to Sample for each channel that has keys.
 */
#include "engine/motion/Clip.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The key pair around the time and the fraction between them; the nearest end outside the keys.
template <typename T>
struct Span {
    const Key<T>* from;
    const Key<T>* to;
    float fraction;
};

// Needs at least one key, and keys in time order for the binary search. With keys at 0, 1 and 3,
// time 1.5 gives the pair 1 and 3 and the fraction 0.25. The pointers lead into the caller's
// vector.
template <typename T>
Span<T> Around(const std::vector<Key<T>>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key<T>& key) { return t < key.time; });
    if (after == keys.begin()) return {&keys.front(), &keys.front(), 0.0f};
    if (after == keys.end()) return {&keys.back(), &keys.back(), 0.0f};
    const Key<T>& from = *(after - 1);
    const Key<T>& to = *after;
    const float span = to.time - from.time;
    return {&from, &to, span > 0.0f ? (time - from.time) / span : 0.0f};
}

}  // namespace

Vec3 Sample(const std::vector<Key<Vec3>>& keys, float time) {
    if (keys.empty()) return Vec3(0.0f);
    const Span<Vec3> span = Around(keys, time);
    return glm::mix(span.from->value, span.to->value, span.fraction);
}

Quat Sample(const std::vector<Key<Quat>>& keys, float time) {
    if (keys.empty()) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Span<Quat> span = Around(keys, time);
    return glm::slerp(span.from->value, span.to->value, span.fraction);
}

float ClipTime(const Clip& clip, float time, bool loop) {
    if (!(clip.length > 0.0f)) return 0.0f;
    if (!loop) return Clamp(time, 0.0f, clip.length);
    // fmod keeps the sign of the time: with length 2, 5 gives 1, while -0.5 stays -0.5 and needs
    // one length added to become 1.5.
    const float wrapped = std::fmod(time, clip.length);
    return wrapped < 0.0f ? wrapped + clip.length : wrapped;
}

// Stores pointers into clip.parts and to the model's transforms, so both must stay in place while
// the binding is used.
ClipBinding::ClipBinding(const Clip& clip, GameObject& model) : _clip(&clip) {
    for (const PartCurves& curves : clip.parts) {
        GameObject* part = curves.part.empty() ? &model : model.FindDescendant(curves.part);
        if (part) _parts.emplace_back(&curves, &part->transform());
    }
}

void ClipBinding::Apply(float clipTime, float weight) const {
    const bool blend = weight < 1.0f;
    for (const auto& [curves, transform] : _parts) {
        // An empty channel has to be skipped here: Sample would return zero for it, which as a
        // scale would collapse the part.
        if (!curves->position.empty()) {
            const Vec3 position = Sample(curves->position, clipTime);
            transform->localPosition(blend ? glm::mix(transform->localPosition(), position, weight)
                                           : position);
        }
        if (!curves->rotation.empty()) {
            const Quat rotation = Sample(curves->rotation, clipTime);
            transform->localRotation(blend ? glm::slerp(transform->localRotation(), rotation, weight)
                                           : rotation);
        }
        if (!curves->scale.empty()) {
            const Vec3 scale = Sample(curves->scale, clipTime);
            transform->localScale(blend ? glm::mix(transform->localScale(), scale, weight) : scale);
        }
    }
}

const ClipBinding& ClipBindings::For(const Clip& clip, GameObject& model) {
    // Matched by the clip's address alone; the model counts only when the binding is first made.
    // Holding bindings by unique_ptr keeps returned references valid as the list grows.
    for (const auto& binding : _bindings) {
        if (&binding->clip() == &clip) return *binding;
    }
    _bindings.push_back(std::make_unique<ClipBinding>(clip, model));
    return *_bindings.back();
}

}  // namespace engine
