#include "widgets/Theme.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"

namespace Theme {
namespace {

std::string Svg(const char* body) {
    return std::string(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\" viewBox=\"0 0 96 "
               "96\">") +
           body + "</svg>";
}

}  // namespace

std::vector<engine::SvgSprite> Sprites() {
    const engine::Border rounded{32.0f, 32.0f, 32.0f, 32.0f};
    return {
        {PANEL,
         Svg("<rect x='3' y='3' width='90' height='90' rx='30' fill='#ffffff' stroke='#7a5230' "
             "stroke-width='6'/>"),
         {96.0f, 96.0f},
         rounded},
        // A key: a darker lip under a bright face, and a shine.
        {KEY,
         Svg("<rect x='2' y='10' width='92' height='84' rx='30' fill='#8a8a8a'/>"
             "<rect x='2' y='2' width='92' height='82' rx='30' fill='#ffffff'/>"
             "<rect x='14' y='10' width='68' height='16' rx='8' fill='#ffffff' fill-opacity='0.55'/>"),
         {96.0f, 96.0f},
         rounded},
        {DOT, Svg("<circle cx='48' cy='48' r='40' fill='#ffffff'/>"), {96.0f, 96.0f}, {}},
    };
}

engine::UiImage& Picture(engine::GameObject& on, const char* sprite, engine::Color color) {
    engine::SpriteSheet* sheet = engine::Ui::Of(on.world()).sprites();
    const engine::UiSprite* found = sheet != nullptr ? sheet->Find(sprite) : nullptr;
    bool sliced = found != nullptr && found->border.left > 0.0f;
    return on.AddBehaviour<engine::UiImage>(
        found, sliced ? engine::ImageType::Sliced : engine::ImageType::Simple, color);
}

engine::Label& Text(engine::GameObject& parent, std::string text, float size, engine::Color color,
                    float inset) {
    engine::UiRect& rect = engine::CreateElement(parent, "Text");
    rect.Stretch(inset, inset, inset, inset);
    engine::Label& label = rect.gameObject().AddBehaviour<engine::Label>(std::move(text), size, color);
    label.shrinkToFit = true;
    return label;
}

engine::Button& KeyButton(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    engine::UiRect& rect = engine::CreateElement(parent, std::move(name));
    rect.Place(anchor, position, size);
    Picture(rect.gameObject(), KEY, color);
    return rect.gameObject().AddBehaviour<engine::Button>();
}

engine::UiRect& TopBand(engine::GameObject& parent, std::string name, float top, float height) {
    engine::UiRect& band = engine::CreateElement(parent, std::move(name));
    band.anchorMin = {0.0f, 0.0f};
    band.anchorMax = {1.0f, 0.0f};
    band.pivot = {0.5f, 0.0f};
    band.anchoredPosition = {0.0f, top};
    band.sizeDelta = {-2.0f * MARGIN, height};
    return band;
}

engine::Fadable& FadeGroup(engine::GameObject& on) {
    return on.AddBehaviour<engine::UiGroup>();
}

engine::UiRect& Cover(engine::GameObject& parent, std::string name) {
    engine::UiRect& rect = engine::CreateElement(parent, std::move(name));
    rect.Stretch();
    return rect;
}

}  // namespace Theme
