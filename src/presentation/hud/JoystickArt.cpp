#include "presentation/hud/JoystickArt.h"

#include <string>

namespace JoystickArt {

namespace {

std::string Svg(const char* body) {
    return std::string(
               "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 128 128'>") +
           body + "</svg>";
}

// A ring glowing softly inward, a dark line outside it, and four small chevrons that say "push".
constexpr const char* BASE_SVG =
    "<defs><radialGradient id='inside' cx='64' cy='64' r='58' gradientUnits='userSpaceOnUse'>"
    "<stop offset='0.55' stop-color='#ffffff' stop-opacity='0.05'/>"
    "<stop offset='0.9' stop-color='#ffffff' stop-opacity='0.35'/>"
    "<stop offset='1' stop-color='#ffffff' stop-opacity='0.5'/></radialGradient></defs>"
    "<circle cx='64' cy='64' r='58' fill='url(#inside)'/>"
    "<circle cx='64' cy='64' r='59' fill='none' stroke='#2a1e3a' stroke-opacity='0.55' stroke-width='5'/>"
    "<circle cx='64' cy='64' r='55' fill='none' stroke='#fff6e0' stroke-width='5'/>"
    "<g fill='#fff6e0' fill-opacity='0.9'>"
    "<path d='M64 14 L72 24 L56 24 Z'/><path d='M64 114 L56 104 L72 104 Z'/>"
    "<path d='M14 64 L24 56 L24 72 Z'/><path d='M114 64 L104 72 L104 56 Z'/></g>";

// A chunky warm knob: a dark lip, a bright face and a shine at its top left.
constexpr const char* KNOB_SVG =
    "<defs><radialGradient id='face' cx='52' cy='48' r='60' gradientUnits='userSpaceOnUse'>"
    "<stop offset='0' stop-color='#fff3c4'/><stop offset='0.6' stop-color='#ffc44d'/>"
    "<stop offset='1' stop-color='#f08a24'/></radialGradient></defs>"
    "<circle cx='64' cy='70' r='54' fill='#3a2440' fill-opacity='0.6'/>"
    "<circle cx='64' cy='64' r='54' fill='url(#face)' stroke='#7a3a14' stroke-width='6'/>"
    "<ellipse cx='48' cy='42' rx='20' ry='12' fill='#ffffff' fill-opacity='0.7'/>";

}  // namespace

std::vector<engine::SvgSprite> Sprites() {
    return {
        {BASE, Svg(BASE_SVG), {BASE_SIZE, BASE_SIZE}, {}},
        {KNOB, Svg(KNOB_SVG), {KNOB_SIZE, KNOB_SIZE}, {}},
    };
}

}  // namespace JoystickArt
