#pragma once
/// Systems: the steps of the game that run every frame. A system implements any of the four
/// steps; a Systems group runs its members' steps in the order the members were added, and a
/// member that is itself a group runs its own members in place.

#include <memory>
#include <vector>

namespace engine {

class ISystem {
public:
    virtual ~ISystem() = default;
};

/// Once, before the first frame.
class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

/// Every frame.
class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

/// Every frame, after every system's Execute.
class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

/// Once, at the end.
class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

class Systems : public IInitializeSystem,
                public IExecuteSystem,
                public ICleanupSystem,
                public ITearDownSystem {
public:
    Systems() = default;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    /// Takes ownership; returns the group so that adds chain.
    Systems& Add(std::unique_ptr<ISystem> system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    int count() const { return static_cast<int>(_systems.size()); }

private:
    std::vector<std::unique_ptr<ISystem>> _systems;
    std::vector<IInitializeSystem*> _initialize;
    std::vector<IExecuteSystem*> _execute;
    std::vector<ICleanupSystem*> _cleanup;
    std::vector<ITearDownSystem*> _tearDown;
};

}  // namespace engine
