/*
 * Shows the local store's and the local ads' requests as popups and hands the player's answer
 * back. StandInServicesUI polls both services each frame, opens the matching popup when a request
 * appears, and answers the service from the popup's completion, after the closing fade. VideoPopup
 * is a countdown with two endings, running out or Skip, and each has its own callback.
 */
#include "widgets/StandInPopups.h"

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalStore.h"
#include "widgets/CommonPopups.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

#include <cmath>

namespace {

constexpr engine::Vec2 VIDEO_SIZE{760.0f, 700.0f};
constexpr engine::Vec2 SKIP_SIZE{300.0f, Theme::BUTTON_HEIGHT};
constexpr float COUNTDOWN_SIZE = 160.0f;

}  // namespace

VideoPopup& VideoPopup::Build(engine::GameObject& parent) {
    PopupFrame frame = BuildPopupFrame(parent, "VideoPopup", VIDEO_SIZE);
    VideoPopup& popup = AddPopup<VideoPopup>(frame);
    engine::GameObject& window = frame.windowTransform->gameObject();
    Theme::Text(Theme::TopBand(window, "Header", Theme::MARGIN, 100.0f).gameObject(), "", Theme::TITLE_SIZE,
                Theme::INK, 0.0f)
        .gameObject()
        .AddBehaviour<LocalizationText>("str_video_header");
    engine::Label& body = Theme::Text(Theme::TopBand(window, "Body", 150.0f, 120.0f).gameObject(), "",
                                      Theme::BODY_SIZE, Theme::INK, 0.0f);
    body.wrap = true;
    body.gameObject().AddBehaviour<LocalizationText>("str_video_body");
    popup.countdownText = &Theme::Text(Theme::TopBand(window, "Countdown", 290.0f, 200.0f).gameObject(), "",
                                       COUNTDOWN_SIZE, Theme::CANCEL, 0.0f);
    popup.skipButton =
        &Theme::KeyButton(window, "Skip", {0.5f, 1.0f}, {0.0f, -Theme::MARGIN}, SKIP_SIZE, Theme::NEUTRAL);
    Theme::Text(popup.skipButton->gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE)
        .gameObject()
        .AddBehaviour<LocalizationText>("str_skip");
    return popup;
}

void VideoPopup::OnCreate() {
    PopupController::OnCreate();
    skipButton->onClick.AddListener(WhileOpen([this] {
        // The countdown stops before the fade starts. The object stays active while it fades, so a
        // running countdown could reach zero in that time and call Hide a second time with
        // _finished.
        _running = false;
        Hide(_skipped);
    }));
}

void VideoPopup::Init(std::function<void()> finished, std::function<void()> skipped) {
    _finished = std::move(finished);
    _skipped = std::move(skipped);
    _left = VIDEO_SECONDS;
    _running = true;
    // The label is filled before Show, so the popup does not open with the last video's number.
    // The clock is already running, so the opening fade is part of the five seconds.
    ShowCountdown();
    Show();
}

void VideoPopup::Update() {
    if (!_running) return;
    // Unscaled time keeps the countdown going while the game's own time is stopped.
    _left -= world().time().unscaledDelta();
    if (_left <= 0.0f) {
        // A long frame can overshoot: 0.2 seconds left and a frame of 1.5 give -1.3, which the
        // label would show as -1.
        _left = 0.0f;
        _running = false;
        Hide(_finished);
    }
    ShowCountdown();
}

void VideoPopup::ShowCountdown() {
    // Rounding up shows 5 for 4.2 seconds left and 1 for 0.1, so 0 appears only when the countdown
    // has ended.
    countdownText->text = std::to_string(static_cast<int>(std::ceil(_left)));
}

StandInServicesUI& StandInServicesUI::Build(engine::GameObject& root, LocalStore* store, LocalAds* ads) {
    // Both popups are made before the watcher, which holds them as references and so needs them to
    // live as long as it does.
    DialogPopup& storeDialog = DialogPopup::Build(root);
    storeDialog.gameObject().name("StorePopup");
    VideoPopup& video = VideoPopup::Build(root);
    return root.AddBehaviour<StandInServicesUI>(store, ads, storeDialog, video);
}

void StandInServicesUI::Update() {
    if (_store != nullptr) {
        bool waiting = _store->awaitingBuyer().has_value();
        // The request keeps waiting until it is answered, which happens after the closing fade.
        // _asking makes this a single opening; without it Init would run again in each of those
        // frames.
        if (waiting && !_asking) {
            _asking = true;
            LocalStore* store = _store;
            _storeDialog.Init(
                [this, store] {
                    // The store gets its answer before the flag drops, both within one completion,
                    // so Update does not run between the two. Callbacks and button labels follow
                    // the same order, refusal first and consent second.
                    store->Decline();
                    _asking = false;
                },
                [this, store] {
                    store->Approve();
                    _asking = false;
                },
                "str_store_header", "str_store_body", "str_cancel", "str_store_buy");
        }
    }
    if (_ads != nullptr) {
        bool showing = _ads->showing().has_value();
        // Works like the store's half, with a flag of its own, so a purchase and a video do not
        // block each other. A null service skips just its own half.
        if (showing && !_playing) {
            _playing = true;
            LocalAds* ads = _ads;
            _video.Init(
                [this, ads] {
                    ads->Finish();
                    _playing = false;
                },
                [this, ads] {
                    ads->Skip();
                    _playing = false;
                });
        }
    }
}
