#pragma once
/// The local stand-in of the rewarded video ad service. It has a video for every placement once
/// it has started (a frame after Initialize), unless `filled` is off. A shown video waits for the
/// viewer: the application shell's ad dialog ends it with Finish, Skip or Fail, and the listener
/// hears each step on a later frame.

#include "engine/scene/Behaviour.h"
#include "services/AdService.h"
#include "services/local/CallbackQueue.h"

#include <optional>
#include <string>

class LocalAds final : public engine::Behaviour, public IAdService {
public:
    /// Setting: whether there are videos to show at all.
    bool filled = true;

    void Initialize(std::string gameId, bool testMode, engine::Weak<IAdListener> listener) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement) override;

    /// The placement of the video on screen, for the ad dialog; none between videos.
    const std::optional<std::string>& showing() const { return _showing; }
    /// The viewer's answers; each ends the video on screen and does nothing without one.
    void Finish() { End(AdShowResult::FINISHED); }
    void Skip() { End(AdShowResult::SKIPPED); }
    void Fail() { End(AdShowResult::FAILED); }

private:
    void End(AdShowResult result);
    void Tell(std::function<void(IAdListener&)> call);

    engine::Weak<IAdListener> _listener;
    bool _started = false;  // a frame after Initialize
    std::optional<std::string> _showing;
    CallbackQueue _callbacks;
};
