#pragma once
/// What the local stand-ins of the store and the video ads show, so that a tester sees what a
/// phone would: the test store asks before every purchase and says plainly that no money is
/// charged; the stand-in video counts down a few seconds and can be skipped.

#include "widgets/PopupController.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine
class DialogPopup;
class LocalAds;
class LocalStore;

/// The stand-in video: a countdown, then the video counts as watched; Skip ends it early.
class VideoPopup final : public PopupController {
public:
    static constexpr float VIDEO_SECONDS = 5.0f;  // real seconds

    static VideoPopup& Build(engine::GameObject& parent);

    engine::Button* skipButton = nullptr;
    engine::Label* countdownText = nullptr;

    /// Opens with a full countdown; `finished` or `skipped` runs after the closing fade.
    void Init(std::function<void()> finished, std::function<void()> skipped);

protected:
    void OnCreate() override;
    void Update() override;

private:
    void ShowCountdown();

    float _left = 0.0f;
    bool _running = false;
    std::function<void()> _finished;
    std::function<void()> _skipped;
};

/// Watches the two stand-ins each frame and opens their popups when they wait for the player.
class StandInServicesUI final : public engine::Behaviour {
public:
    StandInServicesUI(LocalStore* store, LocalAds* ads, DialogPopup& storeDialog, VideoPopup& video)
        : _store(store), _ads(ads), _storeDialog(storeDialog), _video(video) {}

    /// The popups under the boot screen's root, and the watcher beside them.
    static StandInServicesUI& Build(engine::GameObject& root, LocalStore* store, LocalAds* ads);

protected:
    void Update() override;

private:
    LocalStore* _store;
    LocalAds* _ads;
    DialogPopup& _storeDialog;
    VideoPopup& _video;
    bool _asking = false;   // the store dialog is open for the waiting purchase
    bool _playing = false;  // the video popup is open for the video on screen
};
