#pragma once
/// The boot screen, alive for the whole program on top of every scene: the loading and waiting
/// overlays and the common popups. Its loading overlay is the covering half of the loading
/// handshake: START opens it and then moves the state on to PROGRESS; END closes it and then
/// returns the state to NONE.

#include "ecs/state/GlobalListeners.h"
#include "engine/scene/Behaviour.h"

class Contexts;
class DialogPopup;
class EnumPopup;
class LoadingUI;
class RewardPopup;
class SaveFile;
class TutorialUI;
class WaitingUI;

namespace engine {
class Canvas;
class Scene;
}  // namespace engine

class BootstrapUI final : public engine::Behaviour, public ILoadingListener, public IWaitingListener {
public:
    static constexpr int SORTING_ORDER = 100;  // above every scene's screens

    /// Builds the boot screen's canvas in the scene, with its overlays and popups inactive.
    static BootstrapUI& Build(engine::Scene& scene, SaveFile* saveFile);

    LoadingUI* loading = nullptr;
    WaitingUI* waiting = nullptr;
    EnumPopup* enumPopup = nullptr;
    TutorialUI* tutorial = nullptr;
    DialogPopup* dialogPopup = nullptr;
    RewardPopup* rewardPopup = nullptr;  // its item catalogues are set by whoever has them

    /// Follows the Global Loading and Waiting from now on; their current values are not applied.
    void Init(Contexts& contexts);

    void OnLoading(GlobalEntity& entity, LoadingState value) override;
    void OnWaiting(GlobalEntity& entity, WaitingState value) override;

protected:
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
};
