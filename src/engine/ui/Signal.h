#pragma once
/// A list of listeners called in the order they were added: a button's click, a toggle's change.
/// A listener may add or remove listeners while it runs; the call goes to those present when it
/// began. Whoever adds a listener that borrows something removes it before that goes.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Signal final {
public:
    using Listener = std::function<void(Args...)>;

    /// An id for RemoveListener.
    std::uint64_t AddListener(Listener listener) {
        _listeners.emplace_back(++_lastId, std::move(listener));
        return _lastId;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
    }

    void Invoke(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& [id, listener] : listeners) listener(args...);
    }

private:
    std::vector<std::pair<std::uint64_t, Listener>> _listeners;
    std::uint64_t _lastId = 0;
};

}  // namespace engine
