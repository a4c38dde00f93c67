#pragma once
/// The popups that close a pause or a run: pause (continue: BATTLE; exit: END), the end of the
/// run (WIN or LOOSE; OK: END) and the newly opened dungeon (UNLOCK_DUNGEON; OK: WIN, which then
/// opens the end popup). Each keeps nothing between openings: Init rebuilds its texts and grids.
/// Every way out closes the popup first and sets the state once it has faded.

#include "engine/ui/SpriteSheet.h"
#include "widgets/PopupController.h"

class Contexts;
class LocalizationText;
struct SpritesAsset;

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}  // namespace engine

class GamePauseController final : public PopupController {
public:
    static constexpr float CELL_SIDE = 110.0f;  // a taken upgrade in the grid

    /// The popup under the parent, inactive: "Pause".
    static GamePauseController& Build(engine::GameObject& parent, const SpritesAsset* icons);

    engine::Button* exitButton = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Label* statsText = nullptr;
    engine::GameObject* grid = nullptr;
    const SpritesAsset* icons = nullptr;  // of the upgrade cells

    /// The stats and the upgrades taken; no exit during the first launch's tutorial run.
    void Init(Contexts& contexts);
    void RedrawStats();
    void RedrawUpgrades();
    void OnContinue();
    void OnExit();

protected:
    void OnCreate() override;

private:
    Contexts* _contexts = nullptr;
};

class GameEndController final : public PopupController {
public:
    /// The popup under the parent, inactive: "End".
    static GameEndController& Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                                    const SpritesAsset* itemTypeIcons);

    engine::Button* okButton = nullptr;
    engine::GameObject* lootGrid = nullptr;
    LocalizationText* titleText = nullptr;
    engine::Label* goldText = nullptr;
    engine::Label* stageText = nullptr;
    const SpritesAsset* itemIcons = nullptr;
    const SpritesAsset* itemTypeIcons = nullptr;

    /// The title of a win or a defeat, the floor reached (the first is 0), the run's gold and the
    /// items picked up.
    void Init(Contexts& contexts, bool win);
    void OnOk();

protected:
    void OnCreate() override;

private:
    Contexts* _contexts = nullptr;
};

class GameUnlockDungeonController final : public PopupController {
public:
    static constexpr int MAX_ABILITY_COUNT = 8;
    static constexpr float CELL_SIDE = 150.0f;

    /// The popup under the parent, inactive: "Unlock".
    static GameUnlockDungeonController& Build(engine::GameObject& parent, const SpritesAsset* upgradeIcons,
                                              const SpritesAsset* dungeonIcons);

    engine::Button* okButton = nullptr;
    engine::GameObject* grid = nullptr;
    engine::UiImage* dungeonImage = nullptr;
    const SpritesAsset* icons = nullptr;         // of the upgrade cells
    const SpritesAsset* dungeonIcons = nullptr;  // the dungeons' pictures
    int maxAbilityCount = MAX_ABILITY_COUNT;     // 0 or less: no limit

    /// The dungeon this run opens and the upgrades it adds to the runs' pools, in library order.
    void Init(Contexts& contexts);
    void OnOk();

protected:
    void OnCreate() override;

private:
    Contexts* _contexts = nullptr;
    engine::UiSprite _dungeonSprite;
};
