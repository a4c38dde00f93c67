/*
 * Plays a video ad service with two pieces of state: whether it has started and which placement is
 * showing. Show and End change that state at once. The listener hears of it later, through the
 * callback queue and in the order of the changes.
 */
#include "services/local/LocalAds.h"

#include "engine/core/Log.h"

void LocalAds::Initialize(std::string /*gameId*/, bool /*testMode*/, engine::Weak<IAdListener> listener) {
    _listener = std::move(listener);
    _callbacks.Post(world(), [this] { _started = true; });
}

bool LocalAds::IsReady(std::string_view /*placement*/) const {
    return _started && filled && !_showing;
}

void LocalAds::Show(std::string_view placement) {
    std::string shown(placement);
    if (!IsReady(placement)) {
        // Both calls share one post, so the error comes right before the finish, in the same
        // frame.
        Tell([shown](IAdListener& listener) {
            listener.OnAdError("No video is ready for " + shown);
            listener.OnAdFinished(shown, AdShowResult::FAILED);
        });
        return;
    }
    _showing = shown;
    engine::Log::Info("The test ad service shows a video for {}", shown);
    Tell([shown](IAdListener& listener) { listener.OnAdStarted(shown); });
}

void LocalAds::End(AdShowResult result) {
    if (!_showing) return;
    // The placement is copied into the call before the reset clears it.
    Tell([shown = *_showing, result](IAdListener& listener) { listener.OnAdFinished(shown, result); });
    _showing.reset();
}

void LocalAds::Tell(std::function<void(IAdListener&)> call) {
    // The listener is looked up at delivery, not here, as it may be gone by then.
    _callbacks.Post(world(), [listener = _listener, call = std::move(call)] {
        if (IAdListener* alive = listener.get()) call(*alive);
    });
}
