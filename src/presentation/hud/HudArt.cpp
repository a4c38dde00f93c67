#include "presentation/hud/HudArt.h"

#include "presentation/hud/JoystickArt.h"

#include <string>

namespace HudArt {

namespace {

std::string Svg(const char* body) {
    return std::string(
               "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'>") +
           body + "</svg>";
}

// Two chunky bars with a dark edge, so the key reads on its own colour.
constexpr const char* PAUSE_SVG =
    "<rect x='22' y='16' width='18' height='64' rx='7' fill='#ffffff' stroke='#2a1e3a' stroke-width='4'/>"
    "<rect x='56' y='16' width='18' height='64' rx='7' fill='#ffffff' stroke='#2a1e3a' stroke-width='4'/>";

// A gold coin: a dark rim, a bright face, an inner ring and a shine.
constexpr const char* COIN_SVG =
    "<circle cx='48' cy='52' r='40' fill='#7a4a12'/>"
    "<circle cx='48' cy='46' r='40' fill='#ffc93c' stroke='#7a4a12' stroke-width='5'/>"
    "<circle cx='48' cy='46' r='26' fill='none' stroke='#e59a1c' stroke-width='6'/>"
    "<ellipse cx='34' cy='30' rx='10' ry='6' fill='#fff3c4'/>";

// A thick rounded frame with a light middle: what an upgrade wears until its own frame comes.
constexpr const char* UPGRADE_FRAME_SVG =
    "<rect x='3' y='3' width='90' height='90' rx='24' fill='#fbe8c0' stroke='#7a5230' stroke-width='6'/>"
    "<rect x='14' y='14' width='68' height='68' rx='16' fill='#f3d59a'/>";

// A round dial for a countdown's number.
constexpr const char* TIMER_SVG =
    "<circle cx='48' cy='48' r='44' fill='#2a2140'/>"
    "<circle cx='48' cy='48' r='38' fill='none' stroke='#ffc93c' stroke-width='6'/>";

}  // namespace

std::vector<engine::SvgSprite> Sprites() {
    std::vector<engine::SvgSprite> sprites = JoystickArt::Sprites();
    sprites.push_back({PAUSE, Svg(PAUSE_SVG), {ICON_SIZE, ICON_SIZE}, {}});
    sprites.push_back({COIN, Svg(COIN_SVG), {ICON_SIZE, ICON_SIZE}, {}});
    sprites.push_back({UPGRADE_FRAME, Svg(UPGRADE_FRAME_SVG), {96.0f, 96.0f}, {30.0f, 30.0f, 30.0f, 30.0f}});
    sprites.push_back({TIMER, Svg(TIMER_SVG), {96.0f, 96.0f}, {}});
    return sprites;
}

}  // namespace HudArt
