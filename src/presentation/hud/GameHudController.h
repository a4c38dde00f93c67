#pragma once
/// The dungeon screen's heads-up display: the back (pause) key, the run's gold, level and
/// experience, the boost meter, and the joystick it drives once a frame. The counters follow the
/// Progress context through its change events; they register once, at Init, and are never
/// unregistered, since their components go with the dungeon scene.

#include "ecs/state/ProgressListeners.h"
#include "engine/scene/Behaviour.h"

#include <string>

class Contexts;
class DoubleTap;
class Joystick;

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}  // namespace engine

/// The run's gold, as a plain decimal.
class GameGoldController final : public engine::Behaviour, public IProgressGoldListener {
public:
    engine::Label* goldText = nullptr;

    void Init(Contexts& contexts);
    void OnGold(ProgressEntity& entity, int value) override;

private:
    Contexts* _contexts = nullptr;
};

/// The run's level ("str_lv" with the level, or "str_max" at the top) and the experience bar,
/// full at the top level.
class GameLevelController final : public engine::Behaviour, public IUpgradeLevelListener {
public:
    engine::UiImage* progress = nullptr;  // filled
    engine::Label* levelText = nullptr;

    void Init(Contexts& contexts);
    void OnUpgradeLevel(ProgressEntity& entity, int experience, int level, int upgrades) override;

    /// The top level of a run: the smaller of the A/B group's PLAYER_MAX_LEVEL and the library's.
    static int MaxLevel(Contexts& contexts);

private:
    Contexts* _contexts = nullptr;
};

/// The boost meter; shown for the whole dungeon scene when the run holds the BOOST ability at Init.
class GameBoostController final : public engine::Behaviour, public IBoostListener {
public:
    engine::UiImage* progress = nullptr;  // filled

    void Init(Contexts& contexts);
    void OnBoost(ProgressEntity& entity, engine::Vec2 direction, float value, float to, float speed,
                 float speedTo) override;

private:
    Contexts* _contexts = nullptr;
};

/// The rage meter. The dungeon screen does not show rage, so nothing initialises it there.
class GameRageController final : public engine::Behaviour, public IRageListener {
public:
    engine::UiImage* progress = nullptr;  // filled

    void Init(Contexts& contexts);
    void OnRage(ProgressEntity& entity, float value) override;

protected:
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
};

class GameHudController final : public engine::Behaviour {
public:
    /// Builds the display over the canvas's safe area: the joystick's area first, so that every
    /// key on the top bar lies above it. Named "Hud", with its back key "Back".
    static GameHudController& Build(engine::GameObject& canvas, Contexts& contexts);

    engine::Button* backButton = nullptr;
    Joystick* joystick = nullptr;
    DoubleTap* doubleTap = nullptr;  // on the top bar: nothing of the run reads it yet
    GameBoostController* boostController = nullptr;
    GameRageController* rageController = nullptr;  // not built: rage is not shown
    GameGoldController* goldController = nullptr;
    GameLevelController* levelController = nullptr;

    /// The boost, gold and level counters, in this order.
    void Init(Contexts& contexts);
    /// The joystick's frame; once a frame, before the run's systems.
    void OnUpdate();
    /// Pauses, whatever the run is doing.
    void OnBack();

protected:
    void OnCreate() override;

private:
    Contexts* _contexts = nullptr;
};
