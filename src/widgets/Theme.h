#pragma once
/// The one look of every screen: colours, type sizes, the SVG sprites the atlas is made from, and
/// the few element builders that screens put together. Sizes are canvas units (900 across).

#include "engine/render/Color.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/UiRect.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Fadable;
class GameObject;
class Label;
class UiImage;
}  // namespace engine

namespace Theme {

inline constexpr engine::Color INK = engine::ColorFromHex(0x3B2A1EFF);      // text on light panels
inline constexpr engine::Color CREAM = engine::ColorFromHex(0xFFF4DCFF);    // panels
inline constexpr engine::Color SHADE = engine::ColorFromHex(0x1A1228C0);    // backdrops
inline constexpr engine::Color NIGHT = engine::ColorFromHex(0x2A2140FF);    // the loading cover
inline constexpr engine::Color ACCEPT = engine::ColorFromHex(0x5CC84CFF);   // the button that goes on
inline constexpr engine::Color CANCEL = engine::ColorFromHex(0xE0674AFF);   // the button that backs out
inline constexpr engine::Color NEUTRAL = engine::ColorFromHex(0x4DA3F0FF);  // list buttons
inline constexpr engine::Color GOLD = engine::ColorFromHex(0xFFC93CFF);
inline constexpr engine::Color WHITE{1.0f};

inline constexpr float TITLE_SIZE = 64.0f;
inline constexpr float BODY_SIZE = 44.0f;
inline constexpr float BUTTON_SIZE = 48.0f;
inline constexpr float SMALL_SIZE = 34.0f;
inline constexpr float BUTTON_HEIGHT = 120.0f;  // a thumb is about 96 units on a phone
inline constexpr float MARGIN = 40.0f;

inline constexpr const char* PANEL = "Panel";
inline constexpr const char* KEY = "Key";
inline constexpr const char* DOT = "Dot";

/// The sprites of the theme, for the atlas.
std::vector<engine::SvgSprite> Sprites();

/// An image of a theme sprite (sliced when it has a border) on the object.
engine::UiImage& Picture(engine::GameObject& on, const char* sprite, engine::Color color);
/// A label filling the parent, inset by the margins, shrinking to fit.
engine::Label& Text(engine::GameObject& parent, std::string text, float size, engine::Color color,
                    float inset = 12.0f);
/// A chunky button of the theme with a label, placed at an anchor of its parent.
engine::Button& KeyButton(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size, engine::Color color);
/// A band across the parent, inset by the margin on both sides, `top` units below its top edge.
engine::UiRect& TopBand(engine::GameObject& parent, std::string name, float top, float height);
/// A fading group on the object, for a popup's backdrop or window.
engine::Fadable& FadeGroup(engine::GameObject& on);
/// A full-screen element.
engine::UiRect& Cover(engine::GameObject& parent, std::string name);

// The main menu's part of the look: the tab bar, the currency bar, the shop and the world pages.

inline constexpr engine::Color TAB_IDLE = engine::ColorFromHex(0x5A4A86FF);        // a tab at rest
inline constexpr engine::Color TAB_LOCKED = engine::ColorFromHex(0x3A3352FF);      // a locked tab's face
inline constexpr engine::Color TAB_LOCKED_INK = engine::ColorFromHex(0x8A83A0FF);  // its icon
inline constexpr engine::Color TRACK = engine::ColorFromHex(0xD9C8A8FF);           // empty bars, missing art
inline constexpr engine::Color VEIL = engine::ColorFromHex(0x55506AFF);   // a dungeon not reached yet
inline constexpr engine::Color SHORT = engine::ColorFromHex(0xFF6B5AFF);  // a cost the player can't pay
inline constexpr engine::Color OFFER = engine::ColorFromHex(0xFFE6A8FF);  // the start pack's card

inline constexpr float TAB_CAPTION_SIZE = 30.0f;

inline constexpr const char* ICON_SHOP = "IconShop";
inline constexpr const char* ICON_EQUIPMENT = "IconEquipment";
inline constexpr const char* ICON_WORLD = "IconWorld";
inline constexpr const char* ICON_TALENTS = "IconTalents";
inline constexpr const char* ICON_CHEATS = "IconCheats";
inline constexpr const char* ICON_LOCK = "IconLock";
inline constexpr const char* ICON_ENERGY = "IconEnergy";
inline constexpr const char* ICON_COIN = "IconCoin";
inline constexpr const char* ICON_CRYSTAL = "IconCrystal";
inline constexpr const char* ICON_PLUS = "IconPlus";
inline constexpr const char* ICON_HEART = "IconHeart";
inline constexpr const char* ICON_CHEST = "IconChest";

/// The sound template of a button's or a tab's click.
inline constexpr const char* CLICK_SOUND = "ButtonClick";

/// The menu's icons, part of Sprites().
std::vector<engine::SvgSprite> MenuSprites();

}  // namespace Theme
