#pragma once
/// The talents tab of the main menu: one cell per talent of the profile with its icon, name and
/// level, or, while the talent is locked, the talent level that unlocks it. A cell opens the
/// talent form of the upgrade popup. The tab opens once enough runs are finished or the dungeon
/// progress has begun; its badge tells that some talent can be upgraded.
///
/// Control paths below the page: Grid/Talent<id> (the cells, by library talent id); the popup
/// lies on a canvas of its own above the menu: UpgradePopup.

#include "ecs/state/GlobalListeners.h"
#include "ecs/state/ProfileRecords.h"
#include "engine/ui/SpriteSheet.h"
#include "profile/save/SaveFile.h"
#include "ui/menu/MenuBaseUI.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}  // namespace engine
class Contexts;
class LocalizationText;
class UpgradePopup;
struct SpritesAsset;

/// One talent's cell; while enabled it follows the Global BadgeRefresh for its badge.
class TalentItem final : public engine::Behaviour, public IBadgeRefreshListener {
public:
    using TapAction = std::function<void(TalentItem&)>;

    static TalentItem& Build(engine::GameObject& parent, std::string name, const SpritesAsset* icons);

    const SpritesAsset* icons = nullptr;
    engine::UiImage* icon = nullptr;
    engine::Button* button = nullptr;
    LocalizationText* nameText = nullptr;
    engine::Label* levelText = nullptr;
    engine::GameObject* badge = nullptr;
    engine::GameObject* lockObject = nullptr;
    engine::Label* lockText = nullptr;
    engine::GameObject* levelObject = nullptr;

    /// The talent is the profile's record itself, kept while the cell lives.
    void Init(TalentProfile& talent, TapAction tapAction);
    void Redraw();
    void OnTap();
    TalentProfile* Talent() const { return _talent; }

    void OnBadgeRefresh(GlobalEntity& entity, BadgeRefreshType value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Contexts* _contexts = nullptr;
    TalentProfile* _talent = nullptr;
    TapAction _tapAction;
    bool _listening = false;
    engine::UiSprite _iconSprite;
};

class TalentsMenuUI final : public MenuBaseUI {
public:
    explicit TalentsMenuUI(const std::filesystem::path& dataFolder) : _saveFile(dataFolder) {}

    engine::GameObject* grid = nullptr;
    UpgradePopup* upgradePopup = nullptr;
    const SpritesAsset* talentIcons = nullptr;

    void Init(Contexts& contexts) override;
    bool IsLocked(Contexts& contexts) override;
    void UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type) override;
    void OnTalentTap(TalentItem& item);

    const std::vector<TalentItem*>& talentItems() const { return _talentItems; }
    SaveFile& saveFile() { return _saveFile; }

private:
    Contexts* _contexts = nullptr;
    SaveFile _saveFile;
    std::vector<TalentItem*> _talentItems;
};

/// Fills the menu's empty page with the talents tab and its popup; returns the tab.
MenuBaseUI& BuildTalentsPage(engine::GameObject& page);
