#pragma once
/// Layout pieces that the equipment, fuse and talents screens share, on the theme: a scrolling
/// grid of cells, a button with a localized label, and the coin or scroll line of a price.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/SpriteSheet.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class GridLayout;
class Label;
class ScrollView;
class UiImage;
class UiRect;
}  // namespace engine
struct SpritesAsset;

namespace ItemLayout {

// A menu page lies between the currency bar and the tab bar; its lists keep this clear of them.
inline constexpr float PAGE_TOP = 0.0f;
inline constexpr float PAGE_BOTTOM = 12.0f;
/// The menu's popups lie on a canvas of their own, above the menu's and below the boot screen's.
inline constexpr int POPUP_SORTING_ORDER = 50;

/// A new such canvas, a root of the page's scene; the popups built under it start inactive.
engine::GameObject& PopupLayer(engine::GameObject& page, std::string name);

/// A clipped viewport that a finger scrolls up and down, and the content inside it: as wide as
/// the viewport, hanging from its top, as tall as the layout put on it makes it.
struct ScrollList {
    engine::UiRect* viewport = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::GameObject* content = nullptr;
};
/// Stretched over the parent by the insets (left, top, right, bottom).
ScrollList BuildScrollList(engine::GameObject& parent, std::string name, float left, float top, float right,
                           float bottom);
/// A grid of equal cells, centred, on the object; with fit, the object grows with its rows.
engine::GridLayout& AddGrid(engine::GameObject& on, engine::Vec2 cellSize, float spacing, bool fit);

/// A theme button at an anchor of its parent, its label the text of a key.
engine::Button& KeyButton(engine::GameObject& parent, std::string name, std::string_view labelKey,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Color color);

inline constexpr float BADGE_SIZE = 44.0f;

/// A red dot peeking over the object's top right corner, hidden: a badge.
engine::GameObject& Badge(engine::GameObject& on, float size = BADGE_SIZE);

/// Shows the catalogue's sprite of the hash on the image, which borrows it through the slot; an
/// image whose sprite the content lacks is hidden rather than drawn as a plain square.
bool ShowIcon(engine::UiImage& image, engine::UiSprite& slot, const SpritesAsset* catalogue, int spriteHash);

/// An image of a sheet sprite (none: a plain rectangle) that lets touches through: a decoration.
engine::UiImage& Decoration(engine::GameObject& on, const char* sprite, engine::Color color);

/// A sprite of the sheet on the left and a label beside it, filling the parent: a gold or scroll
/// amount. The label is returned.
engine::Label& AmountLine(engine::GameObject& parent, const char* iconSprite, float size);

}  // namespace ItemLayout
