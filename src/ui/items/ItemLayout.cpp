/*
 * Builds interface pieces by creating child elements, placing them and adding behaviours, then
 * hands back the parts a caller has to fill in later. The builders run once while a screen is
 * made; ShowIcon is the one meant for redraws, since it swaps the picture of an image that already
 * exists. Vertical positions run downward from the parent's top, so a negative y offset moves a
 * piece up.
 */
#include "ui/items/ItemLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "services/SpritesAsset.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

namespace ItemLayout {

engine::GameObject& PopupLayer(engine::GameObject& page, std::string name) {
    return engine::CreateCanvas(page.scene(), std::move(name), POPUP_SORTING_ORDER).gameObject();
}

ScrollList BuildScrollList(engine::GameObject& parent, std::string name, float left, float top, float right,
                           float bottom) {
    engine::UiRect& viewport = engine::CreateElement(parent, std::move(name));
    viewport.Stretch(left, top, right, bottom);
    engine::GameObject& view = viewport.gameObject();
    view.AddBehaviour<engine::RectMask>();
    // A clear backing catches the drags that start between cells.
    Theme::Picture(view, engine::SpriteSheet::WHITE, engine::Color(0.0f));

    engine::UiRect& content = engine::CreateElement(view, "Content");
    // Both anchors and the pivot sit on the viewport's top edge, so the content grows downward as
    // rows are added. Its height starts at zero; without a layout that sizes it, there is nothing
    // to scroll.
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {1.0f, 0.0f};
    content.pivot = {0.5f, 0.0f};
    content.anchoredPosition = {0.0f, 0.0f};
    content.sizeDelta = {0.0f, 0.0f};

    auto& scroll = view.AddBehaviour<engine::ScrollView>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    return {&viewport, &scroll, &content.gameObject()};
}

engine::GridLayout& AddGrid(engine::GameObject& on, engine::Vec2 cellSize, float spacing, bool fit) {
    auto& grid = on.AddBehaviour<engine::GridLayout>();
    grid.cellSize = cellSize;
    grid.cellSpacing = engine::Vec2(spacing);
    grid.align = engine::LayoutAlign::Center;
    grid.fitContent = fit;
    return grid;
}

engine::Button& KeyButton(engine::GameObject& parent, std::string name, std::string_view labelKey,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                          engine::Color color) {
    engine::Button& button = Theme::KeyButton(parent, std::move(name), anchor, position, size, color);
    // The label starts empty because the LocalizationText put on the same object carries the key.
    Theme::Text(button.gameObject(), "", Theme::BUTTON_SIZE, Theme::WHITE)
        .gameObject()
        .AddBehaviour<LocalizationText>(std::string(labelKey));
    return button;
}

engine::GameObject& Badge(engine::GameObject& on, float size) {
    engine::UiRect& rect = engine::CreateElement(on, "Badge");
    // The offset is a quarter of the size: a badge of 44 is moved 11 right and 11 up from the
    // corner.
    rect.Place({1.0f, 0.0f}, {size * 0.25f, -size * 0.25f}, engine::Vec2(size));
    Decoration(rect.gameObject(), Theme::DOT, Theme::CANCEL);
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

bool ShowIcon(engine::UiImage& image, engine::UiSprite& slot, const SpritesAsset* catalogue, int spriteHash) {
    const engine::Sprite* sprite = catalogue != nullptr ? catalogue->GetSprite(spriteHash) : nullptr;
    if (sprite != nullptr) {
        // The image keeps a pointer to the slot, so the slot must live as long as the image shows
        // it; pass a member, not a local.
        slot = {sprite, engine::Vec2(sprite->pixels), {}};
        image.sprite = &slot;
    } else {
        image.sprite = nullptr;
    }
    image.gameObject().SetActive(sprite != nullptr);
    return sprite != nullptr;
}

engine::UiImage& Decoration(engine::GameObject& on, const char* sprite, engine::Color color) {
    engine::UiImage& image =
        sprite != nullptr ? Theme::Picture(on, sprite, color) : on.AddBehaviour<engine::UiImage>(nullptr);
    // Set here as well because the plain rectangle, unlike the themed picture, is created without
    // a colour.
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Label& AmountLine(engine::GameObject& parent, const char* iconSprite, float size) {
    // UpgradePopup::Build finds this child by the name Icon, so renaming it breaks that lookup.
    engine::UiRect& icon = engine::CreateElement(parent, "Icon");
    icon.anchorMin = {0.0f, 0.5f};
    icon.anchorMax = {0.0f, 0.5f};
    icon.pivot = {0.0f, 0.5f};
    icon.sizeDelta = engine::Vec2(size * 1.3f);
    Decoration(icon.gameObject(), iconSprite, Theme::WHITE);
    engine::Label& label = Theme::Text(parent, "", size, Theme::INK, 0.0f);
    // With a size of 40 the icon is 52 wide and the label starts at 60, which leaves a gap of 8.
    label.uiRect().Stretch(size * 1.5f, 0.0f, 0.0f, 0.0f);
    label.align = engine::HorizontalAlign::Left;
    return label;
}

}  // namespace ItemLayout
