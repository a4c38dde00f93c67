#include "engine/scene/FrameStage.h"

#include <algorithm>

namespace engine {

namespace {

// Running order: by stage, then order, then the order of adding.
constexpr auto RUNS_BEFORE = [](const auto& a, const auto& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    if (a.order != b.order) return a.order < b.order;
    return a.id < b.id;
};

}  // namespace

StageId FrameStages::Add(FrameStage stage, std::string name, Work work, int order) {
    const std::uint64_t id = _nextId++;
    Entry entry{stage, order, id, std::move(name), std::move(work)};
    // Added while a stage runs, the work joins the vector's end and waits for the next pass to
    // be sorted in, so that the running walk never sees the vector reordered under it.
    if (_running > 0) {
        _entries.push_back(std::move(entry));
        _removed = true;  // asks Compact to sort
    } else {
        _entries.insert(std::upper_bound(_entries.begin(), _entries.end(), entry, RUNS_BEFORE),
                        std::move(entry));
    }
    return {id};
}

void FrameStages::Remove(StageId id) {
    for (Entry& entry : _entries) {
        if (entry.id == id.value) {
            entry.work = nullptr;
            _removed = true;
        }
    }
    if (_running == 0) Compact();
}

void FrameStages::Run(FrameStage stage) {
    ++_running;
    const std::size_t count = _entries.size();  // work added by this pass waits for the next
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].stage != stage || !_entries[i].work) continue;
        Work work = _entries[i].work;  // a copy: the work may remove itself
        work();
    }
    --_running;
    if (_running == 0) Compact();
}

std::vector<std::string> FrameStages::Names(FrameStage stage) const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        if (entry.stage == stage && entry.work) names.push_back(entry.name);
    }
    return names;
}

void FrameStages::Compact() {
    if (!_removed) return;
    _removed = false;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.work; });
    std::sort(_entries.begin(), _entries.end(), RUNS_BEFORE);
}

}  // namespace engine
