/*
 * Builds an upgrade cell as a small tree of UI elements and later fills it from a library record.
 * Build makes the root, the frame with its icon inside and, on request, a name line, and stores
 * pointers to them in the behaviour. Init works through those pointers, so it needs a cell that
 * Build has set up.
 */
#include "presentation/popups/UpgradeItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "library/UpgradeRecords.h"
#include "presentation/hud/HudArt.h"
#include "presentation/popups/CatalogueSprite.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

UpgradeItem& UpgradeItem::Build(engine::GameObject& parent, std::string name, const SpritesAsset* icons,
                                float side, bool named) {
    engine::UiRect& cell = engine::CreateElement(parent, std::move(name));
    // A named cell grows downwards: side 200 gives 200 by 270, and 200 by 200 without a name.
    cell.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {side, side + (named ? NAME_HEIGHT : 0.0f)});
    engine::GameObject& object = cell.gameObject();
    UpgradeItem& item = object.AddBehaviour<UpgradeItem>();
    item.icons = icons;

    engine::UiRect& frame = engine::CreateElement(object, "Frame");
    frame.Place({0.5f, 0.0f}, {0.0f, 0.0f}, engine::Vec2(side));
    item.background = &Theme::Picture(frame.gameObject(), HudArt::UPGRADE_FRAME, Theme::WHITE);
    // The border scales with the cell: 1 at side 240, 0.5 at side 120.
    item.background->borderScale = side / 240.0f;
    engine::UiRect& icon = engine::CreateElement(frame.gameObject(), "Icon");
    const float inset = side * ICON_INSET;
    icon.Stretch(inset, inset, inset, inset);
    item.icon = &icon.gameObject().AddBehaviour<engine::UiImage>();
    item.icon->raycastTarget = false;

    if (named) {
        engine::UiRect& line = engine::CreateElement(object, "Name");
        // Both anchors sit on the bottom edge and span its width, so a zero width delta means as
        // wide as the cell.
        line.anchorMin = {0.0f, 1.0f};
        line.anchorMax = {1.0f, 1.0f};
        line.pivot = {0.5f, 1.0f};
        line.anchoredPosition = {0.0f, 0.0f};
        line.sizeDelta = {0.0f, NAME_HEIGHT};
        engine::Label& label =
            line.gameObject().AddBehaviour<engine::Label>("", Theme::SMALL_SIZE, Theme::INK);
        label.shrinkToFit = true;
        item.nameText = &line.gameObject().AddBehaviour<LocalizationText>();
    }
    return item;
}

void UpgradeItem::Init(const LibUpgrade& upgrade) {
    // Only the pointer is kept, so the record must outlive its use through upgrade().
    _upgrade = &upgrade;
    icon->gameObject().SetActive(ShowCatalogueSprite(*icon, _iconSprite, icons, upgrade.icon));
    // The result is ignored here, so the frame stays active even without a sprite.
    ShowCatalogueSprite(*background, _backgroundSprite, icons, upgrade.background);
    if (nameText != nullptr) nameText->Text(upgrade.title);
}
