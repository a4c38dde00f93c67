#pragma once
/// A stat of the run: `start`, its value after the run's set-up, and `current`, the value in
/// force (upgrades change only `current`, in place). One class template serves every stat; the
/// tag makes each stat a component class of its own.

namespace ecs {

template <class T, class Tag>
struct StatPair {
    T start;
    T current;
};

}  // namespace ecs
