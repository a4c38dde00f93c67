#pragma once
/// The Shop tab: the library's offers in three sections, start packs, gold packs and the free
/// timed reward. A pack's cell shows the store's price and starts a purchase when its button is
/// tapped; the shop system grants the goods once the store confirms, and the shop-refresh signal
/// then rebuilds the paid sections (a sold-out pack disappears). The timed reward's cell counts
/// down to the next free take. The tab's badge tells that a timed reward is ready.

#include "ecs/state/GlobalListeners.h"
#include "library/ShopRecords.h"
#include "ui/menu/MenuBaseUI.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class LocalizationText;
struct LibraryData;
struct LibShopItem;
struct LibSku;
struct ShopItemState;

namespace engine {
class Button;
class GameObject;
class Label;
class UiImage;
}  // namespace engine

/// The base of the shop's cells.
class ShopItemBase : public engine::Behaviour {
public:
    /// Fills the cell from its offer; empty in the base.
    virtual void Init(Contexts& contexts, const LibraryData& ld, const LibShopItem& lib);
};

/// What the two paid cells share: a name, the gold, the store's price and the button that buys.
class ShopItemPack : public ShopItemBase {
public:
    engine::Button* button = nullptr;
    engine::Label* priceText = nullptr;
    LocalizationText* nameText = nullptr;
    engine::Label* goldText = nullptr;
    const LibSku* sku = nullptr;

    /// The sku, name, price and gold of the offer.
    void Init(Contexts& contexts, const LibraryData& ld, const LibShopItem& lib) override;
    /// Starts the store's purchase; nothing before the store has started.
    void OnBuy();

protected:
    void OnCreate() override;
};

/// A gold pack: its icon, name, gold and price.
class ShopItemGold final : public ShopItemPack {
public:
    engine::UiImage* icon = nullptr;

    void Init(Contexts& contexts, const LibraryData& ld, const LibShopItem& lib) override;
};

/// A start pack: its name, the item it brings, its gold, its free revives and its price.
class ShopItemStart final : public ShopItemPack {
public:
    engine::Label* reviveCountText = nullptr;
    engine::UiImage* itemIcon = nullptr;

    void Init(Contexts& contexts, const LibraryData& ld, const LibShopItem& lib) override;
};

/// The free timed reward: its energy and gold, and the take button, or the countdown to it.
class ShopItemTimeReward final : public ShopItemBase, public IBadgeRefreshListener {
public:
    engine::Label* energyText = nullptr;
    engine::Label* goldText = nullptr;
    engine::Label* timeText = nullptr;
    engine::GameObject* badge = nullptr;
    engine::Button* button = nullptr;
    LocalizationText* nameText = nullptr;
    engine::UiImage* icon = nullptr;  // the offer's picture, or the theme's chest without one
    const LibShopItem* lib = nullptr;
    ShopItemState* state = nullptr;

    void Init(Contexts& contexts, const LibraryData& ld, const LibShopItem& lib) override;
    /// Takes the reward when it is ready; a second tap before the countdown runs out does nothing.
    void OnTakeTimeReward();
    void RefreshTimeRewardButton();
    void RefreshTimeRewardTimer();
    void OnBadgeRefresh(GlobalEntity& entity, BadgeRefreshType value) override;
    bool ready() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpdateTimeRewardTimer();
    Contexts* _contexts = nullptr;
};

class ShopMenuUI final : public MenuBaseUI, public IShopRefreshListener {
public:
    /// Makes a cell under the parent, named as given; the cell's behaviour is returned.
    using CellBuilder = std::function<ShopItemBase&(engine::GameObject& parent, std::string name)>;
    struct ShopPrefabs {
        ShopItemType type;
        std::string name;  // the cells are named this with the offer's id appended
        CellBuilder prefab;
    };

    std::vector<ShopPrefabs> prefabs;
    engine::GameObject* offersContainer = nullptr;
    engine::GameObject* goldContainer = nullptr;
    engine::GameObject* timeRewardContainer = nullptr;

    void Init(Contexts& contexts) override;
    void UpdateBadge(Contexts& contexts, engine::GameObject& badge, BadgeRefreshType type) override;

    /// Rebuilds the flagged sections from the library, in library order.
    void Refresh(bool offers, bool gold, bool timeReward);
    void OnShopRefresh(GlobalEntity& entity, bool offers, bool gold, bool timeReward) override;
    const ShopPrefabs* GetPrefab(ShopItemType type) const;
    /// The cells made by the last rebuild of each section, in display order.
    const std::vector<ShopItemBase*>& cells(ShopItemType type) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Contexts* _contexts = nullptr;
    std::array<std::vector<ShopItemBase*>, 3> _cells;
};

/// The Shop tab's page on the menu's empty page object.
MenuBaseUI& BuildShopPage(engine::GameObject& page);
