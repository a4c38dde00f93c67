#pragma once
/// The dungeon screen's own pictures for the ui's sprite sheet: the joystick's, the pause key's
/// glyph, the coin of the gold counter and the frame an upgrade shows while its icon is missing.

#include "engine/ui/SpriteSheet.h"

#include <vector>

namespace HudArt {

constexpr const char* PAUSE = "HudPause";
constexpr const char* COIN = "HudCoin";
constexpr const char* UPGRADE_FRAME = "HudUpgradeFrame";  // nine-sliced
constexpr const char* TIMER = "HudTimer";
constexpr float ICON_SIZE = 64.0f;  // canvas units

/// The joystick's sprites and the ones above.
std::vector<engine::SvgSprite> Sprites();

}  // namespace HudArt
