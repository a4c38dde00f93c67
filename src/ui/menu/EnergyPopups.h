#pragma once
/// The main menu's two small popups. AddEnergyPopup trades a rewarded video for energy; the
/// currency bar's energy button and the world page's play button (when a run costs more than the
/// player has) open it. CongratulationsPopup hands out the tutorial's gold, once, the first time
/// the menu opens after the tutorial when the player's A/B group asks for it.

#include "widgets/PopupController.h"

#include <string>

class Contexts;

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class AddEnergyPopup final : public PopupController {
public:
    static constexpr int VIDEO_ENERGY = 5;
    static constexpr const char* DEFAULT_PLACEMENT = "energy";

    /// The popup under the parent, inactive, with its layout.
    static AddEnergyPopup& Build(engine::GameObject& parent);

    std::string placement = DEFAULT_PLACEMENT;  // the rewarded-video placement
    engine::Button* receiveButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* backgroundButton = nullptr;

    /// Keeps the contexts; the receive button works only while a video is ready now. The caller
    /// then opens the popup.
    void Init(Contexts& contexts);
    /// Shows the video; a finished one adds VIDEO_ENERGY, saves and closes the popup. A skipped
    /// or failed one leaves it open. Further taps wait until the video has ended.
    void OnReceive();
    void OnClose();
    bool watching() const { return _watching; }

protected:
    void OnCreate() override;

private:
    Contexts* _contexts = nullptr;
    bool _watching = false;
};

class CongratulationsPopup final : public PopupController {
public:
    static CongratulationsPopup& Build(engine::GameObject& parent);

    engine::Button* okButton = nullptr;
    engine::Label* goldCount = nullptr;

    /// Shows the library's tutorial gold and opens.
    void Init(Contexts& contexts);
    /// Marks the reward taken, adds the gold, saves and closes.
    void OnOkTap();

protected:
    void OnCreate() override;

private:
    Contexts* _contexts = nullptr;
};
