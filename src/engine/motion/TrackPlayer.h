#pragma once
/// Plays named clips on numbered tracks, each with a queue: play "opening", then queue
/// "idle_open" to follow it, looping. Higher tracks are posed after lower ones, so they win
/// where they move the same parts. A clip that ends with nothing queued holds its last pose.

#include "engine/motion/Animation.h"
#include "engine/motion/Clip.h"
#include "engine/scene/Behaviour.h"

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class TrackPlayer final : public ClipPlayer {
public:
    /// The clips it may play, by name; they must outlive the player.
    explicit TrackPlayer(std::vector<const Clip*> clips, TimeMode time = TimeMode::Game);

    /// Starts the clip at once on the track, dropping whatever was playing or queued there.
    /// False (and logged) for an unknown clip.
    bool Play(int track, std::string_view clip, bool loop);
    /// Starts the clip delay seconds after the track's last clip ends; a looping clip ends at the
    /// end of the lap in which the next one is due.
    bool Queue(int track, std::string_view clip, bool loop, float delay = 0.0f);
    void Clear(int track);

    /// The clip now playing on the track, or null.
    const Clip* playing(int track) const;
    std::size_t queued(int track) const;

    void Advance(const FrameTime& time) override;

private:
    struct Entry {
        const Clip* clip;
        bool loop;
        float delay;
    };
    struct Track {
        const Clip* clip = nullptr;
        bool loop = false;
        float time = 0.0f;  // seconds since the clip started
        std::deque<Entry> queue;
    };

    const Clip* Find(std::string_view name) const;
    Track& At(int track);
    void AdvanceTrack(Track& track, float step);

    std::vector<const Clip*> _clips;
    std::vector<Track> _tracks;
};

}  // namespace engine
