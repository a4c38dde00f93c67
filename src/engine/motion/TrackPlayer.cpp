/*
 * Runs a list of tracks, each with a current clip, its running time and a queue of followers. Play
 * and Queue look the name up before touching the track, so an unknown name changes nothing.
 * Advance moves each occupied track forward, handing over to queued clips as they fall due, and
 * then poses it in track order.
 */
#include "engine/motion/TrackPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MAX_TRACKS = 8;  // a guard against a stray track number growing the list without end

}  // namespace

TrackPlayer::TrackPlayer(std::vector<const Clip*> clips, TimeMode time)
    : ClipPlayer(time), _clips(std::move(clips)) {}

bool TrackPlayer::Play(int track, std::string_view name, bool loop) {
    const Clip* clip = Find(name);
    if (!clip) return false;
    Track& playing = At(track);
    playing = Track{clip, loop, 0.0f, {}};
    return true;
}

bool TrackPlayer::Queue(int track, std::string_view name, bool loop, float delay) {
    const Clip* clip = Find(name);
    if (!clip) return false;
    Track& playing = At(track);
    if (!playing.clip) {
        // A negative time counts up to the clip's start: a delay of 0.5 begins at -0.5.
        playing = Track{clip, loop, -delay, {}};  // waits out its delay before the clip's start
    } else {
        playing.queue.push_back({clip, loop, delay});
    }
    return true;
}

void TrackPlayer::Clear(int track) {
    At(track) = Track{};
}

const Clip* TrackPlayer::playing(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < _tracks.size()
               ? _tracks[static_cast<std::size_t>(track)].clip
               : nullptr;
}

std::size_t TrackPlayer::queued(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < _tracks.size()
               ? _tracks[static_cast<std::size_t>(track)].queue.size()
               : 0;
}

void TrackPlayer::Advance(const FrameTime& time) {
    const float step = Step(time);
    for (Track& track : _tracks) {
        if (!track.clip) continue;
        AdvanceTrack(track, step);
        // While the time is still negative the clip's first pose is held.
        Pose(*track.clip, std::max(track.time, 0.0f), track.loop);
    }
}

void TrackPlayer::AdvanceTrack(Track& track, float step) {
    float before = track.time;
    track.time += step;
    // A short clip may end more than once in a long step: hand over as often as it does.
    while (!track.queue.empty()) {
        const float length = track.clip->length;
        // A looping clip ends with the lap in which the step began: with length 2 and before at
        // 3.9, that is 2 * (1 + 1) = 4. A clip of no length ends at once, which also avoids
        // dividing by zero.
        const float lapEnd = track.loop && length > 0.0f
                                 ? length * (std::floor(std::max(before, 0.0f) / length) + 1.0f)
                                 : length;
        const Entry& next = track.queue.front();
        if (track.time < lapEnd + next.delay) break;
        Report(*track.clip, track.loop, before, lapEnd);
        // The time past the handover goes to the next clip, so no time is lost. With length 2 and
        // delay 0.5 on a clip that does not loop, reaching 2.6 starts the next one at 0.1.
        const float overflow = track.time - (lapEnd + next.delay);
        track.clip = next.clip;
        track.loop = next.loop;
        track.time = overflow;
        before = 0.0f;
        // Removed last, because next refers to this entry.
        track.queue.pop_front();
    }
    Report(*track.clip, track.loop, before, track.time);
}

const Clip* TrackPlayer::Find(std::string_view name) const {
    // Null clips in the list are passed over, and the first of several equal names wins.
    auto found = std::find_if(_clips.begin(), _clips.end(),
                              [&](const Clip* clip) { return clip && clip->name == name; });
    if (found == _clips.end()) {
        Log::WriteOnce(LogLevel::Warning, fmt::format("No clip is called '{}'", name));
        return nullptr;
    }
    return *found;
}

// Clamps the number to 0 through 7, so 12 means track 7, and adds empty tracks up to it. Growing
// the list can move it, so a reference from an earlier call must not be kept.
TrackPlayer::Track& TrackPlayer::At(int track) {
    const std::size_t index = static_cast<std::size_t>(std::clamp(track, 0, MAX_TRACKS - 1));
    if (index >= _tracks.size()) _tracks.resize(index + 1);
    return _tracks[index];
}

}  // namespace engine
