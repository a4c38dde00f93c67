/*
 * Keeps a list of clip players and advances them from one step of the motion stage. Players join
 * and leave through their enable and disable hooks, which may run in the middle of a pass, so
 * removal then only blanks the slot and the pass clears blanks at its end.
 */
#include "engine/motion/Animation.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int AFTER_TWEENS = 10;  // the tweens run at the motion stage's default order, 0

}  // namespace

Animation::Animation(World& world) : _world(world) {
    _stage = world.stages().Add(
        FrameStage::Motion, "animators", [this] { Update(); }, AFTER_TWEENS);
}

Animation::~Animation() {
    // The stage's callback captures `this`, so it must go before the object does.
    _world.stages().Remove(_stage);
}

void Animation::Add(ClipPlayer& player) {
    if (std::find(_players.begin(), _players.end(), &player) == _players.end()) _players.push_back(&player);
}

void Animation::Remove(ClipPlayer& player) {
    auto found = std::find(_players.begin(), _players.end(), &player);
    if (found == _players.end()) return;
    // Erasing here would shift later players down and make the running loop skip one.
    if (_updating) {
        *found = nullptr;
    } else {
        _players.erase(found);
    }
}

void Animation::Update() {
    _updating = true;
    const std::size_t count = _players.size();  // players enabled meanwhile start next frame
    // Goes by index because an Add during Advance may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        if (ClipPlayer* player = _players[i]) player->Advance(_world.time());
    }
    _updating = false;
    std::erase(_players, nullptr);
}

void ClipPlayer::OnEnable() {
    Animation::Of(world()).Add(*this);
}

void ClipPlayer::OnDisable() {
    Animation::Of(world()).Remove(*this);
}

// At speed 1.5, a frame of 0.02 seconds moves playback by 0.03.
float ClipPlayer::Step(const FrameTime& time) const {
    return (_time == TimeMode::Game ? time.delta() : time.unscaledDelta()) * _speed;
}

void ClipPlayer::Pose(const Clip& clip, float time, bool loop, float weight) {
    _bindings.For(clip, gameObject()).Apply(ClipTime(clip, time, loop), weight);
}

void ClipPlayer::Report(const Clip& clip, bool loop, float fromTime, float toTime) {
    if (onEvent)
        PassEvents(clip, loop, fromTime, toTime, [this](const ClipEvent& event) { onEvent(event.name); });
}

}  // namespace engine
