#pragma once
/// The main menu's screen: the currency bar at the top (energy with its refill timer, gold that
/// counts up, crystals), the tab bar at the bottom, and between them one page per tab, which
/// slides in when its tab is tapped. Tabs may be locked until the profile has played enough runs,
/// and carry badges that tell of something to do; each page decides both (MenuBaseUI).
///
/// The controller calls Init once the screen is built; from then on the screen follows the
/// profile's currencies and the badge refreshes through their listeners.

#include "ecs/state/GlobalListeners.h"
#include "ecs/state/ProfileListeners.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class AddEnergyPopup;
class CongratulationsPopup;
class Contexts;
class MenuBaseUI;
class MenuTab;

namespace engine {
class Button;
class GameObject;
class Label;
class Scene;
class Toggle;
class UiImage;
}  // namespace engine

class MainMenuUI final : public engine::Behaviour,
                         public IProfileEnergyListener,
                         public IProfileGoldListener,
                         public IProfileCrystalListener,
                         public IBadgeRefreshListener {
public:
    static constexpr float SLIDE_DISTANCE = 900.0f;  // canvas units: one screen across
    static constexpr float SLIDE_TIME = 0.2f;        // seconds
    static constexpr float GOLD_COUNT_TIME = 0.3f;   // seconds
    static constexpr int SORTING_ORDER = 10;

    /// One tab of the bar, in bar order.
    struct MenuToggle {
        MainMenuTab item = MainMenuTab::None;
        engine::Toggle* toggle = nullptr;
        MenuTab* toggleAnimator = nullptr;
        MenuBaseUI* menu = nullptr;
        engine::GameObject* badge = nullptr;
    };

    /// The whole screen on a canvas of its own in the scene, its pages built and hidden.
    static MainMenuUI& Build(engine::Scene& scene);

    engine::Label* energyText = nullptr;
    engine::UiImage* energyProgress = nullptr;
    engine::Label* energyTimerText = nullptr;
    engine::Button* energyButton = nullptr;
    engine::Label* crystalText = nullptr;
    engine::Label* goldText = nullptr;
    AddEnergyPopup* addEnergyPopup = nullptr;
    CongratulationsPopup* congratulationsPopup = nullptr;
    std::vector<MenuToggle> toggles;

    /// Opens the World tab, shows the cheats tab only for testers, lights the badges and settles
    /// the tutorial's gold reward.
    void Init(Contexts& contexts);
    /// Shows the tab's page; animated, the new page slides in over SLIDE_TIME and is initialised.
    void OnMenuChange(MainMenuTab item, bool animated);
    /// Asks every shown tab's page to update its badge for these kinds.
    void RefreshBadge(BadgeRefreshType type);
    void OnEnergyButton();

    void OnEnergy(ProfileEntity& entity, int value, std::int64_t restoreTime) override;
    void OnGold(ProfileEntity& entity, int value) override;
    void OnCrystal(ProfileEntity& entity, int value) override;
    void OnBadgeRefresh(GlobalEntity& entity, BadgeRefreshType value) override;

    const MenuToggle* Find(MainMenuTab item) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine UpdateEnergyTimer();
    /// Spreads the shown tabs evenly across the bar.
    void ArrangeTabs();

    Contexts* _contexts = nullptr;
    MainMenuTab _prevMenu = MainMenuTab::None;
    engine::TweenHandle _goldTween;
};
