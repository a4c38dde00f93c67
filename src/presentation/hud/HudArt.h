#pragma once
/// The battle screens' own pictures for the ui's sprite sheet: the joystick's, the pause key's
/// glyph, the coin of the gold counter, the frame an upgrade shows while its icon is missing, the
/// countdown's dial and the glow of the deep under the start screen's play key.

#include "engine/ui/SpriteSheet.h"

#include <vector>

namespace HudArt {

constexpr const char* PAUSE = "HudPause";
constexpr const char* COIN = "HudCoin";
constexpr const char* UPGRADE_FRAME = "HudUpgradeFrame";  // nine-sliced
constexpr const char* TIMER = "HudTimer";
constexpr const char* GLOW = "HudGlow";  // a soft warm light fading out to its edge
constexpr float ICON_SIZE = 64.0f;       // canvas units

/// The joystick's sprites and the ones above.
std::vector<engine::SvgSprite> Sprites();

}  // namespace HudArt
