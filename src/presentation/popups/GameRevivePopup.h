#pragma once
/// The popup of a hero who died with a revive left (REVIVE): a rewarded video or a free revive
/// from the profile's stock brings him back (BATTLE), and giving up, tapping beside the window or
/// letting the ten real seconds run out ends the run (LOOSE). It shows the gold and items still
/// lying in the room, which the run loses without a revive; the window is as tall as what it
/// shows, so with nothing at risk the keys sit right under the countdown.
///
/// The countdown stops as soon as a revive or a giving-up has begun, so a count that reaches 0
/// during the closing fade cannot end a run that was just revived. A video that is skipped or
/// fails costs nothing: the countdown goes on from where it stood.

#include "engine/scene/Routine.h"
#include "widgets/PopupController.h"

#include <string>
#include <string_view>

class Contexts;
class SaveFile;
struct SpritesAsset;

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class GameRevivePopup final : public PopupController {
public:
    static constexpr int SECONDS = 10;
    static constexpr const char* PLACEMENT = "rewardedVideo";

    /// The popup under the parent, inactive: "Revive". `saveFile` (borrowed) is where a free
    /// revive saves the profile; the catalogues are borrowed and may be null.
    static GameRevivePopup& Build(engine::GameObject& parent, SaveFile* saveFile,
                                  const SpritesAsset* itemIcons, const SpritesAsset* itemTypeIcons);

    std::string placement = PLACEMENT;
    engine::Button* reviveButton = nullptr;
    engine::Button* freeReviveButton = nullptr;
    engine::Label* freeReviveText = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* backgroundButton = nullptr;
    engine::Label* timerText = nullptr;
    engine::GameObject* saveLootContainer = nullptr;
    engine::GameObject* lootGrid = nullptr;
    engine::GameObject* goldContainer = nullptr;
    engine::Label* goldText = nullptr;
    const SpritesAsset* itemIcons = nullptr;
    const SpritesAsset* itemTypeIcons = nullptr;
    SaveFile* saveFile = nullptr;

    /// Prepares the popup and shows it at once (the countdown needs it active), so the screen's
    /// Show that follows plays no opening fade.
    void Init(Contexts& contexts);
    void OnRevive();
    void OnFreeRevive();
    void OnClose();

    int seconds() const { return _seconds; }

protected:
    void OnCreate() override;

private:
    void StartTimer();
    void StopTimer();
    engine::Routine Timer();
    void ShowSeconds();
    void ShowLoot();
    /// The window's height for a loot block of that height (0: none) between the timer and the keys.
    void FitWindow(float lootHeight);
    /// Closes, then revives the hero and returns to BATTLE.
    void Revive();
    /// Closes, then ends the run (LOOSE).
    void GiveUp();
    void ReviveAnalytics(std::string_view reason);

    Contexts* _contexts = nullptr;
    engine::RoutineHandle _timer;
    int _seconds = SECONDS;
};
