#pragma once
/// The popup of one item or one talent, in two forms. The item form shows the item's name,
/// description, level, stats with the next level's gain and the next level's price in gold and
/// scrolls, and offers upgrade, equip, unequip and salvage. The talent form shows the same of a
/// talent (with its unlock condition while locked) and offers upgrade. Every action applies the
/// profile rule, redraws the popup, tells the opener and saves; a salvage first asks.

#include "ecs/state/ProfileRecords.h"
#include "engine/ui/SpriteSheet.h"
#include "widgets/PopupController.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}  // namespace engine
class BagItem;
class Contexts;
class LocalizationText;
class SalvagePopup;
class SaveFile;
struct SpritesAsset;

class UpgradePopup final : public PopupController {
public:
    using TalentAction = std::function<void(TalentProfile&)>;
    using ItemAction = std::function<void(ItemProfile&)>;

    /// The popup under the parent, inactive, with its salvage popup; the catalogues and the save
    /// file are borrowed and may be null (nothing is then shown, or saved).
    static UpgradePopup& Build(engine::GameObject& parent, const SpritesAsset* itemIcons,
                               const SpritesAsset* itemTypeIcons, const SpritesAsset* talentIcons,
                               SaveFile* saveFile);

    LocalizationText* titleText = nullptr;
    engine::Label* descriptionText = nullptr;
    engine::Label* levelText = nullptr;
    engine::GameObject* parametersContainer = nullptr;
    engine::Label* parametersText = nullptr;
    engine::GameObject* upgradeBadge = nullptr;
    engine::GameObject* equipBadge = nullptr;
    engine::UiImage* talentIcon = nullptr;
    const SpritesAsset* talentIcons = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* backgroundButton = nullptr;
    engine::Button* salvageButton = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Button* equipButton = nullptr;
    engine::Button* unequipButton = nullptr;
    BagItem* itemView = nullptr;
    engine::GameObject* talentView = nullptr;
    engine::GameObject* lockView = nullptr;
    engine::GameObject* upgradePriceObj = nullptr;
    engine::GameObject* upgradeGoldPriceObj = nullptr;
    engine::GameObject* upgradeScrollPriceObj = nullptr;
    engine::Label* upgradeGoldPriceText = nullptr;
    engine::Label* upgradeScrollPriceText = nullptr;
    engine::UiImage* upgradeScrollPriceIcon = nullptr;
    const SpritesAsset* itemIcons = nullptr;
    SalvagePopup* salvagePopup = nullptr;
    SaveFile* saveFile = nullptr;  // where every action saves; none: nothing is written

    TalentAction onUpgradeTalent;
    ItemAction onUpgradeItem;
    ItemAction onItemRefresh;

    /// The talent form. The talent is the profile's record itself: it must stay in the Talents
    /// list while the popup is open.
    void Show(TalentProfile& talent, TalentAction onUpgradeTalent);
    /// The item form.
    void Show(std::shared_ptr<ItemProfile> item, ItemAction onUpgradeItem, ItemAction onItemRefresh);

    void RedrawItem();
    void RedrawTalent();
    /// The item's stats with the next level's gain; empty without a colour entry.
    std::string ItemParameterFormat();

    void OnClose();
    void OnUpgrade();
    void OnEquip();
    void OnUnequip();
    void OnSalvage();

    TalentProfile* talent() const { return _talent; }
    const std::shared_ptr<ItemProfile>& item() const { return _item; }

protected:
    void OnCreate() override;

private:
    void Save();
    /// The price line's text, white when affordable, else red.
    static void ShowPrice(engine::Label& text, int price, int owned, bool enough);

    TalentProfile* _talent = nullptr;
    std::shared_ptr<ItemProfile> _item;
    Contexts* _contexts = nullptr;
    engine::UiSprite _talentSprite;
    engine::UiSprite _scrollSprite;
};
