#pragma once
/// Whether the application is paused, and who wants to hear when that changes. The platform pauses
/// it when the window loses focus; the playtest driver does the same on "focus off".

#include "engine/core/Touch.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class ApplicationPause final {
public:
    using Listener = std::function<void(bool paused)>;

    bool paused() const { return _paused; }
    /// Listeners hear only changes, in the order they were added; one may remove itself or
    /// another while it is told.
    std::uint64_t Listen(Listener listener);
    void Unlisten(std::uint64_t id);

    /// Losing focus first cancels every touch (so no control keeps a finger it will never see
    /// lifted), then pauses; gaining it resumes.
    void FocusChanged(bool focused, TouchQueue& touches);
    void Set(bool paused);

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    std::uint64_t _nextId = 1;
    bool _paused = false;
};

}  // namespace engine
