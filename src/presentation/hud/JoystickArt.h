#pragma once
/// The joystick's pictures, as SVG for the ui's sprite sheet: a soft ring for the base and a
/// chunky knob, each with a dark edge so they read on any floor.

#include "engine/ui/SpriteSheet.h"

#include <vector>

namespace JoystickArt {

constexpr const char* BASE = "JoystickBase";
constexpr const char* KNOB = "JoystickKnob";
constexpr float BASE_SIZE = 260.0f;  // canvas units: the ring's outer edge, about twice the travel
constexpr float KNOB_SIZE = 120.0f;

std::vector<engine::SvgSprite> Sprites();

}  // namespace JoystickArt
