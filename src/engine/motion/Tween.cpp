/*
 * Advances timed changes to values, transforms and fades, and runs a callback when one finishes.
 * The public starters build a Tween with Make and hand it to Add; the world's Motion stage then
 * calls Update, which steps each live tween through Start, Apply and finally Complete. Ended
 * tweens are only marked dead at first. Compact erases them once no pass over the list is running,
 * because those passes work by index and callbacks may add or kill tweens in the middle.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

// Unclamped, so that back and elastic eases overshoot their target as they should.
template <typename T>
T Mix(T from, T to, float progress) {
    // A progress of 1.1 from 0 to 10 gives 11.
    return from + (to - from) * progress;
}

}  // namespace

// A cubic Bezier curve: t of 0 gives the start and 1 the segment's end. At 0.5 the four points
// weigh 1/8, 3/8, 3/8 and 1/8.
Vec3 CubicPoint(Vec3 start, const CubicSegment& segment, float t) {
    const float u = 1.0f - t;
    return u * u * u * start + 3.0f * u * u * t * segment.control1 + 3.0f * u * t * t * segment.control2 +
           t * t * t * segment.end;
}

bool TweenHandle::isActive() const {
    if (!_tweens) return false;
    const Tweens::Tween* tween = _tweens->Find(_id);
    // The owner is checked too, since a tween whose object has gone stays in the list until the
    // next Update marks it.
    return tween && tween->owner;
}

void TweenHandle::Kill(bool complete) {
    if (!_tweens) return;
    Tweens::Tween* tween = _tweens->Find(_id);
    if (!tween) return;
    // The pointer becomes an index here and is not used again, because a completion callback may
    // add tweens and move the whole vector.
    _tweens->KillAt(static_cast<std::size_t>(tween - _tweens->_tweens.data()), complete);
    _tweens->Compact();
}

Tweens::Tweens(World& world) : _world(world) {
    // The callback captures this, so the object must stay at its address until the destructor
    // removes the stage entry.
    _stage = world.stages().Add(FrameStage::Motion, "tweens", [this] { Update(); });
}

Tweens::~Tweens() {
    _world.stages().Remove(_stage);
}

// Keeps the owner twice: the handle tells whether the object still lives, and the plain address is
// what Kill compares.
Tweens::Tween Tweens::Make(GameObject& owner, Kind kind, TweenOptions options) {
    Tween tween;
    tween.owner = owner.handle();
    tween.ownerAddress = &owner;
    tween.options = std::move(options);
    tween.kind = kind;
    return tween;
}

Tweens::Tween Tweens::Make(Transform& transform, Kind kind, TweenOptions options) {
    Tween tween = Make(transform.gameObject(), kind, std::move(options));
    tween.transform = &transform;
    return tween;
}

TweenHandle Tweens::Value(GameObject& owner, float from, float to, TweenOptions options,
                          std::function<void(float)> apply) {
    Tween tween = Make(owner, Kind::Value, std::move(options));
    // Kinds that animate a single number keep it in the x of from and to.
    tween.from.x = from;
    tween.to.x = to;
    tween.apply = std::move(apply);
    return Add(std::move(tween));
}

TweenHandle Tweens::Delay(GameObject& owner, float seconds, std::function<void()> done, TimeMode time) {
    // The wait is the tween's duration, not its start delay, so done runs through the ordinary
    // completion in a later step and not inside this call, even for zero seconds.
    return Add(Make(owner, Kind::Delay, {.duration = seconds, .time = time, .onComplete = std::move(done)}));
}

// Only the target is set here; Start reads the starting point when the tween really begins.
TweenHandle Tweens::Move(Transform& transform, Vec3 to, TweenOptions options) {
    Tween tween = Make(transform, Kind::Move, std::move(options));
    tween.to = to;
    return Add(std::move(tween));
}

TweenHandle Tweens::MoveLocal(Transform& transform, Vec3 to, TweenOptions options) {
    Tween tween = Make(transform, Kind::MoveLocal, std::move(options));
    tween.to = to;
    return Add(std::move(tween));
}

TweenHandle Tweens::MoveLocal(Transform& transform, Axis axis, float to, TweenOptions options) {
    Tween tween = Make(transform, Kind::MoveLocalAxis, std::move(options));
    tween.axis = axis;
    tween.to.x = to;
    return Add(std::move(tween));
}

TweenHandle Tweens::Scale(Transform& transform, Vec3 to, TweenOptions options) {
    Tween tween = Make(transform, Kind::Scale, std::move(options));
    tween.to = to;
    return Add(std::move(tween));
}

TweenHandle Tweens::Fade(GameObject& owner, Fadable& target, float to, TweenOptions options) {
    Tween tween = Make(owner, Kind::Fade, std::move(options));
    // Held by address, and only the owner is checked before use, so the target must live at least
    // as long as the owner.
    tween.fadable = &target;
    tween.to.x = to;
    return Add(std::move(tween));
}

TweenHandle Tweens::Path(Transform& transform, const CubicPath& path, TweenOptions options) {
    Tween tween = Make(transform, Kind::Path, std::move(options));
    tween.path = std::make_unique<PathTrack>();
    tween.path->path = path;
    // At least one piece, because Measure and At both divide by this number.
    tween.path->path.subdivisions = std::max(1, path.subdivisions);
    return Add(std::move(tween));
}

void Tweens::Kill(const GameObject& owner, bool complete) {
    // By index, and compacted only after: a completion may start or kill tweens.
    ++_updating;
    // The size is read afresh on each pass, so tweens that a completion adds for the same owner
    // are ended as well.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        if (_tweens[i].ownerAddress == &owner && !_tweens[i].dead) KillAt(i, complete);
    }
    --_updating;
    Compact();
}

void Tweens::KillAt(std::size_t index, bool complete) {
    Tween& tween = _tweens[index];
    // Without completion, or with the owner gone, the tween just stops where it is and no callback
    // runs.
    if (!complete || !tween.owner) {
        tween.dead = true;
        return;
    }
    // A tween killed during its delay has no starting value or measured path yet, and the final
    // Apply may need either.
    if (!tween.started) Start(tween);
    Complete(index);
}

std::size_t Tweens::count() const {
    return static_cast<std::size_t>(std::count_if(
        _tweens.begin(), _tweens.end(), [](const Tween& tween) { return !tween.dead && tween.owner; }));
}

void Tweens::Update() {
    ++_updating;
    const FrameTime& time = _world.time();
    // Indices below this count stay valid throughout, since tweens are only appended while
    // _updating is raised.
    const std::size_t count = _tweens.size();  // tweens started by completions begin next frame
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = _tweens[i];
        if (tween.dead) continue;
        if (!tween.owner) {
            tween.dead = true;  // its object was destroyed or pooled: no value, no completion
            continue;
        }
        Step(i, tween.options.time == TimeMode::Game ? time.delta() : time.unscaledDelta());
    }
    --_updating;
    Compact();
}

TweenHandle Tweens::Add(Tween tween) {
    // Ids are handed out in sequence and handles store them instead of pointers, because tweens
    // move when the vector grows or is compacted.
    tween.id = _nextId++;
    tween.delayLeft = tween.options.delay;
    _tweens.push_back(std::move(tween));
    return TweenHandle(this, _tweens.back().id);
}

Tweens::Tween* Tweens::Find(std::uint64_t id) {
    auto found = std::find_if(_tweens.begin(), _tweens.end(),
                              [&](const Tween& tween) { return tween.id == id && !tween.dead; });
    return found == _tweens.end() ? nullptr : &*found;
}

// Runs once, after the delay, so a tween starts from where its target is then and not where it was
// when requested. Later loops reuse the same start.
void Tweens::Start(Tween& tween) {
    tween.started = true;
    switch (tween.kind) {
        case Kind::Value:
        case Kind::Delay:
            break;
        case Kind::Move:
            tween.from = tween.transform->worldPosition();
            break;
        case Kind::MoveLocal:
            tween.from = tween.transform->localPosition();
            break;
        case Kind::MoveLocalAxis:
            tween.from.x = tween.transform->localPosition()[static_cast<int>(tween.axis)];
            break;
        case Kind::Scale:
            tween.from = tween.transform->localScale();
            break;
        case Kind::Fade:
            tween.from.x = tween.fadable->alpha();
            break;
        case Kind::Path:
            // Path points are in the parent's space, matching the localPosition that Apply writes.
            tween.path->Measure(tween.transform->localPosition());
            break;
    }
}

void Tweens::Apply(Tween& tween, float progress) {
    switch (tween.kind) {
        case Kind::Value:
            if (tween.apply) tween.apply(Mix(tween.from.x, tween.to.x, progress));
            break;
        case Kind::Delay:
            break;
        case Kind::Move:
            tween.transform->worldPosition(Mix(tween.from, tween.to, progress));
            break;
        case Kind::MoveLocal:
            tween.transform->localPosition(Mix(tween.from, tween.to, progress));
            break;
        case Kind::MoveLocalAxis: {
            // The position is read again at each step and only one component replaced, so tweens
            // on different axes of one transform can run together.
            Vec3 position = tween.transform->localPosition();
            position[static_cast<int>(tween.axis)] = Mix(tween.from.x, tween.to.x, progress);
            tween.transform->localPosition(position);
            break;
        }
        case Kind::Scale:
            tween.transform->localScale(Mix(tween.from, tween.to, progress));
            break;
        case Kind::Fade:
            tween.fadable->alpha(Mix(tween.from.x, tween.to.x, progress));
            break;
        case Kind::Path:
            tween.transform->localPosition(tween.path->At(progress));
            break;
    }
}

void Tweens::Step(std::size_t index, float seconds) {
    Tween& tween = _tweens[index];
    if (tween.delayLeft > 0.0f) {
        tween.delayLeft -= seconds;
        if (tween.delayLeft > 0.0f) return;
        // With 0.1 of the delay left and a frame of 0.25, delayLeft falls to -0.15 and the tween
        // itself receives 0.15.
        seconds = -tween.delayLeft;  // the rest of the frame after the delay ran out
        tween.delayLeft = 0.0f;
    }
    if (!tween.started) Start(tween);
    const float duration = tween.options.duration;
    // No positive duration means finishing at once, which also keeps the division below away from
    // zero.
    if (!(duration > 0.0f)) {
        Complete(index);
        return;
    }
    tween.elapsed += seconds;
    // One long step may cover several loops: with duration 1, three loops and 2.25 elapsed, two
    // are counted off and 0.25 remains. A loops value of 0 ends after one pass like 1, and a
    // negative one repeats until killed.
    while (tween.elapsed >= duration) {
        if (tween.options.loops >= 0 && tween.loopsDone + 1 >= tween.options.loops) {
            Complete(index);
            return;
        }
        tween.elapsed -= duration;
        ++tween.loopsDone;
    }
    float t = tween.elapsed / duration;
    // Odd laps run backwards. Turning t round before easing makes the way back retrace the same
    // curve.
    if (tween.options.loopType == LoopType::Yoyo && tween.loopsDone % 2 == 1) t = 1.0f - t;
    Apply(tween, Evaluate(tween.options.ease, t));
}

void Tweens::Complete(std::size_t index) {
    Tween& tween = _tweens[index];
    // Marked first, so that a kill made from a callback no longer finds this tween and cannot
    // complete it twice.
    tween.dead = true;
    const int lastLoop = std::max(tween.options.loops, 1) - 1;
    // A yoyo of two loops finishes on its way back, at the start value; three loops finish at the
    // target. Endless tweens, when completed by a kill, count as one loop and land on the target.
    const bool endsBackwards = tween.options.loopType == LoopType::Yoyo && lastLoop % 2 == 1;
    Apply(tween, endsBackwards ? 0.0f : 1.0f);
    // Moved into a local so that the function being run survives if it adds tweens and the vector
    // reallocates.
    std::function<void()> done = std::move(tween.options.onComplete);
    if (done) done();  // may add tweens: tween is not touched after this
}

void Tweens::Compact() {
    // A counter and not a flag, since Kill can be called from a completion inside Update; only the
    // outermost pass may erase.
    if (_updating > 0) return;
    std::erase_if(_tweens, [](const Tween& tween) { return tween.dead; });
}

// Samples the curve and stores the running distance at each sample, beginning with 0. Two segments
// of 4 pieces give 9 entries, and entry s lies in segment s / 4 at piece s % 4, which At relies
// on.
void Tweens::PathTrack::Measure(Vec3 from) {
    start = from;
    lengths.assign(1, 0.0f);
    const int pieces = path.subdivisions;
    Vec3 segmentStart = from;
    Vec3 previous = from;
    for (const CubicSegment& segment : path.segments) {
        for (int k = 1; k <= pieces; ++k) {
            const Vec3 point =
                CubicPoint(segmentStart, segment, static_cast<float>(k) / static_cast<float>(pieces));
            lengths.push_back(lengths.back() + glm::length(point - previous));
            previous = point;
        }
        segmentStart = segment.end;
    }
}

// Turns progress into a distance along the path, so speed stays nearly even where the curve's own
// t would not. Measure must have run first. Progress is clamped, so an overshooting ease stops at
// the path's ends.
Vec3 Tweens::PathTrack::At(float progress) const {
    if (path.segments.empty()) return start;
    const float total = lengths.back();
    if (!(total > 0.0f)) return path.segments.back().end;
    const float distance = Clamp(progress, 0.0f, 1.0f) * total;
    // The sample at or before the distance, then the fraction of the way to the next one.
    const auto after = std::upper_bound(lengths.begin(), lengths.end(), distance);
    const std::size_t sample =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - lengths.begin() - 1, 0));
    const std::size_t lastSample = lengths.size() - 1;
    // At the full distance there is no next sample to read, so the end point is returned directly.
    if (sample >= lastSample) return path.segments.back().end;
    const float span = lengths[sample + 1] - lengths[sample];
    const float fraction = span > 0.0f ? (distance - lengths[sample]) / span : 0.0f;
    const int pieces = path.subdivisions;
    const std::size_t segmentIndex = sample / static_cast<std::size_t>(pieces);
    // With 4 pieces, sample 6 and fraction 0.5 give segment 1 and t = (2 + 0.5) / 4 = 0.625.
    const float t = (static_cast<float>(sample % static_cast<std::size_t>(pieces)) + fraction) /
                    static_cast<float>(pieces);
    const Vec3 segmentStart = segmentIndex == 0 ? start : path.segments[segmentIndex - 1].end;
    return CubicPoint(segmentStart, path.segments[segmentIndex], t);
}

}  // namespace engine
