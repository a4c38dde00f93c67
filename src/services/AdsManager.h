#pragma once
/// Binds the game to the rewarded video ad service: the revive and energy popups ask whether a
/// video is ready, show it, and reward only a video watched to the end. Reports the video's
/// progress to analytics. A scene singleton of the boot scene.

#include "services/AdService.h"
#include "services/SceneSingleton.h"

#include <functional>
#include <string>
#include <string_view>

class AdsManager final : public SceneSingleton<AdsManager>, public IAdListener {
public:
    /// Called with the placement and the result. It may come after its screen has gone, so a
    /// screen's action holds a weak handle of it.
    using ResultAction = std::function<void(std::string_view placement, AdShowResult result)>;

    // Settings, wired before OnCreate.
    std::string androidGameId;  // empty by default, never logged
    bool testMode = false;
    IAdService* ads = nullptr;  // borrowed; must outlive the manager

    /// False without a service.
    bool IsReady(std::string_view placement) const;
    /// Keeps the action (replacing the previous one), shows the placement, and tracks `RV_click`.
    /// Without a service the action hears FAILED on a later frame.
    void ShowVideo(std::string_view placement, ResultAction action);

    void OnAdReady(std::string_view placement) override;
    void OnAdError(std::string_view message) override;
    void OnAdStarted(std::string_view placement) override;
    void OnAdFinished(std::string_view placement, AdShowResult result) override;

protected:
    void OnCreate() override;

private:
    ResultAction _resultAction;  // of the latest ShowVideo; kept after its result
};
