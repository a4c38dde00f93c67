#pragma once
/// The rewarded video ad service. A phone build puts an ad network's library behind this
/// interface; the local stand-in is services/local/LocalAds.h. Every call comes from the main
/// thread; the listener hears back on a later frame.

#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

/// How a shown video ended: only FINISHED (watched to the end) earns the reward.
enum class AdShowResult : int { FAILED = 0, SKIPPED = 1, FINISHED = 2 };

class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnAdReady(std::string_view placement) = 0;
    /// A problem reported outside a show.
    virtual void OnAdError(std::string_view message) = 0;
    virtual void OnAdStarted(std::string_view placement) = 0;
    /// Every Show ends here, with whatever result.
    virtual void OnAdFinished(std::string_view placement, AdShowResult result) = 0;
};

class IAdService {
public:
    virtual ~IAdService() = default;
    /// The game id is never logged. The listener is held weakly.
    virtual void Initialize(std::string gameId, bool testMode, engine::Weak<IAdListener> listener) = 0;
    /// Whether a video can be shown for the placement now.
    virtual bool IsReady(std::string_view placement) const = 0;
    /// Shows a video; the listener hears OnAdStarted (unless it fails first), then OnAdFinished.
    virtual void Show(std::string_view placement) = 0;
};
