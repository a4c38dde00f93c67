#pragma once
/// The two popups that offer upgrades in a run: the level-up popup (UPGRADE, three upgrades of
/// the dungeon's pool) and the angel's (ANGEL, one of each of the angel's two sources). A tap
/// selects a choice and shows its description; a second tap on it, or OK, takes it: the popup
/// closes, reports the offer and the choice, adds the upgrade and returns the run to BATTLE.
/// There is no other way out, except for a draw that offers nothing, which returns to BATTLE
/// without opening.

#include "engine/ui/SpriteSheet.h"
#include "services/AnalyticsProperties.h"
#include "widgets/PopupController.h"

#include <string>
#include <string_view>
#include <vector>

class Contexts;
class LocalizationText;
struct LibUpgrade;
struct SpritesAsset;

namespace engine {
class Button;
class GameObject;
class UiImage;
}  // namespace engine

/// One choice of the popups: its root (hidden without an upgrade), the tap target, the name, the
/// icon, the frame, and the marker shown while it is selected.
struct GameUpgradeButtton {
    engine::GameObject* gameObject = nullptr;
    engine::Button* button = nullptr;
    LocalizationText* name = nullptr;
    engine::UiImage* icon = nullptr;
    engine::UiImage* background = nullptr;
    engine::GameObject* select = nullptr;
    // What the icon and the frame borrow their catalogue sprites through.
    engine::UiSprite iconSprite;
    engine::UiSprite backgroundSprite;
};

/// The body the two popups share; each says what it draws and how it reports.
class UpgradeChoicePopup : public PopupController {
public:
    static constexpr const char* SOUND = "PlayerLevelUp";

    const SpritesAsset* icons = nullptr;  // borrowed, may be null
    std::vector<GameUpgradeButtton> upgradeButtons;
    LocalizationText* descriptionText = nullptr;
    engine::Button* okButton = nullptr;
    std::vector<const LibUpgrade*> upgrades;  // this opening's offer

    /// Draws the offer and resets the view; with nothing to offer it returns the run to BATTLE
    /// itself, and offers() tells the screen not to open it.
    void Init(Contexts& contexts);
    bool offers() const { return !upgrades.empty(); }
    void OnUpgrade(int index);
    void OnOk();
    void OnTake(int index);

protected:
    /// The popup under the parent, inactive, with its layout and Popup::CHOICES choices; the title
    /// is a text key.
    template <class Popup>
    static Popup& Make(engine::GameObject& parent, std::string name, std::string_view title,
                       const SpritesAsset* icons);
    static void Layout(UpgradeChoicePopup& popup, std::string_view title, int choices);
    void OnCreate() override;
    virtual std::vector<const LibUpgrade*> Draw(Contexts& contexts) = 0;
    virtual std::string_view EventName() const = 0;
    /// Adds what only this popup reports, after the run's place (before) or at the end (after).
    virtual void ReportBefore(Contexts&, PropertyMap&) const {}
    virtual void ReportAfter(Contexts&, PropertyMap&) const {}

    Contexts* _contexts = nullptr;

private:
    void Fill();
    void Report(int index) const;
};

class GameUpgradeController final : public UpgradeChoicePopup {
public:
    static constexpr int CHOICES = 3;
    /// The popup under the parent, inactive: "Upgrade".
    static GameUpgradeController& Build(engine::GameObject& parent, const SpritesAsset* icons);

protected:
    std::vector<const LibUpgrade*> Draw(Contexts& contexts) override;
    std::string_view EventName() const override { return "Upgrade"; }
    void ReportAfter(Contexts& contexts, PropertyMap& properties) const override;
};

class GameAngelController final : public UpgradeChoicePopup {
public:
    static constexpr int CHOICES = 2;
    /// The popup under the parent, inactive: "Angel".
    static GameAngelController& Build(engine::GameObject& parent, const SpritesAsset* icons);

protected:
    std::vector<const LibUpgrade*> Draw(Contexts& contexts) override;
    std::string_view EventName() const override { return "Angel"; }
    void ReportBefore(Contexts& contexts, PropertyMap& properties) const override;
};
