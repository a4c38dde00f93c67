/*
 * Defines the shared sprites as SVG text and builds the basic pieces that screens are put together
 * from. Sprites joins the base shapes and the menu icons in one list, and Picture finds a sprite
 * by name in the sheet of the object's world, so that sheet must be filled from the list before
 * pictures are built. The builders create a child element, lay it out and return the part a caller
 * goes on with. Vertical positions count from the parent's top downwards.
 */
#include "widgets/Theme.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"

namespace Theme {
namespace {

// Puts a fragment on a 96 by 96 canvas, so coordinates in the body run from 0 to 96. The body is
// inserted as it is and has to be well-formed; its attributes use single quotes, which need no
// escaping in a C++ string.
std::string Svg(const char* body) {
    return std::string(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\" viewBox=\"0 0 96 "
               "96\">") +
           body + "</svg>";
}

}  // namespace

std::vector<engine::SvgSprite> Sprites() {
    // The border is the part that keeps its size when a sprite is sliced. Across KEY, the left
    // curve ends at 2 + 30 = 32 and the right one starts at 94 - 30 = 64, so just the straight
    // strip from 32 to 64 stretches. A larger rx needs a larger border, or the corners distort on
    // wide buttons. DOT has no border and scales as a whole.
    const engine::Border rounded{32.0f, 32.0f, 32.0f, 32.0f};
    std::vector<engine::SvgSprite> sprites{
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
    // The loop keeps the returned vector alive until it ends, and the non-const reference lets
    // each entry be moved instead of copying its markup.
    for (engine::SvgSprite& icon : MenuSprites()) sprites.push_back(std::move(icon));
    return sprites;
}

engine::UiImage& Picture(engine::GameObject& on, const char* sprite, engine::Color color) {
    engine::SpriteSheet* sheet = engine::Ui::Of(on.world()).sprites();
    // The lookup happens once, when the picture is built. Without a sheet or a sprite of that name
    // the image is still added, with a null sprite, so callers get a valid reference either way.
    const engine::UiSprite* found = sheet != nullptr ? sheet->Find(sprite) : nullptr;
    // The left border alone decides: PANEL and KEY with 32 are sliced, DOT and the menu icons with
    // 0 are drawn simple. A sprite with borders on other sides but none on the left would not be
    // sliced.
    bool sliced = found != nullptr && found->border.left > 0.0f;
    return on.AddBehaviour<engine::UiImage>(
        found, sliced ? engine::ImageType::Sliced : engine::ImageType::Simple, color);
}

engine::Label& Text(engine::GameObject& parent, std::string text, float size, engine::Color color,
                    float inset) {
    // The label gets a child object of its own, so the parent can carry an image or a button.
    // Callers reach that child through the returned label, for example to add a LocalizationText
    // that supplies the words.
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
    // Image and button share one object. The colour tints the whole key: on the white face it
    // shows as given, on the grey lip darker, which keeps the raised look for any colour. No
    // caption is made here; callers add one with Text on the button's object.
    Picture(rect.gameObject(), KEY, color);
    return rect.gameObject().AddBehaviour<engine::Button>();
}

engine::UiRect& TopBand(engine::GameObject& parent, std::string name, float top, float height) {
    engine::UiRect& band = engine::CreateElement(parent, std::move(name));
    // Both anchors lie on the parent's top edge and span its width, so the band follows the
    // parent's width but keeps its height. With the pivot on the band's own top edge, top is the
    // distance to that edge: top 150 and height 130 cover 150 to 280.
    band.anchorMin = {0.0f, 0.0f};
    band.anchorMax = {1.0f, 0.0f};
    band.pivot = {0.5f, 0.0f};
    band.anchoredPosition = {0.0f, top};
    // The width is relative to the parent: negative by two margins, and centred by the pivot, it
    // leaves one MARGIN free on each side.
    band.sizeDelta = {-2.0f * MARGIN, height};
    return band;
}

engine::Fadable& FadeGroup(engine::GameObject& on) {
    // Returned as a Fadable, the type PopupController holds for its backdrop and window, so one
    // alpha value fades the group.
    return on.AddBehaviour<engine::UiGroup>();
}

engine::UiRect& Cover(engine::GameObject& parent, std::string name) {
    engine::UiRect& rect = engine::CreateElement(parent, std::move(name));
    // The element has a layout but nothing to draw; the caller adds a picture or a fade group
    // where one is needed.
    rect.Stretch();
    return rect;
}

// These icons carry their own colours, unlike the mostly white base shapes, so a tint other than
// white would shift them. Their borders are empty, which makes Picture scale them whole.
std::vector<engine::SvgSprite> MenuSprites() {
    // Chunky, outlined in the panels' brown, so each reads at a thumb's size on the dark bars.
    const engine::Vec2 size{96.0f, 96.0f};
    // Capital path commands are absolute and small ones relative, so moving the first M shifts the
    // outline up to the next M. The ICON_SHOP bag starts at 22,36, runs 52 right to 74,36, then by
    // -5,46 to 69,82, then 42 left to 27,82, and z closes it. Strokes reach half their width past
    // the shape and are cut off outside 0 to 96: the ICON_COIN circle has radius 38 + 3 = 41 and
    // spans 7 to 89. Later shapes are painted over earlier ones, so details follow the body.
    return {
        {ICON_SHOP,
         Svg("<path d='M22 36 h52 l-5 46 h-42 z' fill='#ffb347' stroke='#7a5230' stroke-width='6' "
             "stroke-linejoin='round'/>"
             "<path d='M34 40 v-10 a14 14 0 0 1 28 0 v10' fill='none' stroke='#7a5230' stroke-width='6' "
             "stroke-linecap='round'/>"
             "<circle cx='48' cy='60' r='9' fill='#ffe08a' stroke='#7a5230' stroke-width='4'/>"),
         size,
         {}},
        {ICON_EQUIPMENT,
         Svg("<path d='M48 10 l28 10 v24 c0 20 -12 32 -28 42 c-16 -10 -28 -22 -28 -42 v-24 z' fill='#7fb6ff' "
             "stroke='#7a5230' stroke-width='6' stroke-linejoin='round'/>"
             "<path d='M48 22 v50 M34 40 h28' stroke='#ffffff' stroke-width='7' stroke-linecap='round'/>"),
         size,
         {}},
        {ICON_WORLD,
         Svg("<path d='M12 80 l20 -44 l14 22 l12 -30 l26 52 z' fill='#8bd46a' stroke='#7a5230' "
             "stroke-width='6' "
             "stroke-linejoin='round'/>"
             "<path d='M52 38 l6 -10 l7 14' fill='#ffffff'/>"
             "<circle cx='72' cy='22' r='8' fill='#ffd95a' stroke='#7a5230' stroke-width='4'/>"),
         size,
         {}},
        {ICON_TALENTS,
         Svg("<path d='M48 8 l11 24 l26 3 l-19 18 l5 26 l-23 -13 l-23 13 l5 -26 l-19 -18 l26 -3 z' "
             "fill='#ffd23c' stroke='#7a5230' stroke-width='6' stroke-linejoin='round'/>"),
         size,
         {}},
        {ICON_CHEATS,
         Svg("<path d='M62 14 a20 20 0 0 0 -20 26 l-26 26 a8 8 0 0 0 14 14 l26 -26 a20 20 0 0 0 26 -20 "
             "l-12 12 l-10 -4 l-4 -10 z' fill='#c9c2d8' stroke='#7a5230' stroke-width='6' "
             "stroke-linejoin='round'/>"),
         size,
         {}},
        {ICON_LOCK,
         Svg("<path d='M30 44 v-10 a18 18 0 0 1 36 0 v10' fill='none' stroke='#7a5230' stroke-width='9'/>"
             "<rect x='20' y='42' width='56' height='42' rx='10' fill='#ffc93c' stroke='#7a5230' "
             "stroke-width='6'/>"
             "<circle cx='48' cy='60' r='6' fill='#7a5230'/><rect x='45' y='62' width='6' height='12' "
             "fill='#7a5230'/>"),
         size,
         {}},
        {ICON_ENERGY,
         Svg("<path d='M56 6 l-34 48 h22 l-8 36 l36 -50 h-22 z' fill='#ffd23c' stroke='#7a5230' "
             "stroke-width='6' stroke-linejoin='round'/>"),
         size,
         {}},
        {ICON_COIN,
         Svg("<circle cx='48' cy='48' r='38' fill='#ffc93c' stroke='#7a5230' stroke-width='6'/>"
             "<circle cx='48' cy='48' r='25' fill='none' stroke='#e59a1c' stroke-width='6'/>"
             "<path d='M32 30 a24 24 0 0 1 16 -8' fill='none' stroke='#fff3c4' stroke-width='6' "
             "stroke-linecap='round'/>"),
         size,
         {}},
        {ICON_CRYSTAL,
         Svg("<path d='M30 12 h36 l18 22 l-36 52 l-36 -52 z' fill='#6fe0ff' stroke='#7a5230' "
             "stroke-width='6' "
             "stroke-linejoin='round'/>"
             "<path d='M12 34 h72 M48 86 l-12 -52 l12 -22 l12 22 z' fill='none' stroke='#2d9cc4' "
             "stroke-width='4' stroke-linejoin='round'/>"),
         size,
         {}},
        {ICON_PLUS,
         Svg("<circle cx='48' cy='48' r='40' fill='#5cc84c' stroke='#2f7a26' stroke-width='6'/>"
             "<path d='M48 26 v44 M26 48 h44' stroke='#ffffff' stroke-width='12' stroke-linecap='round'/>"),
         size,
         {}},
        {ICON_HEART,
         Svg("<path d='M48 84 c-30 -20 -40 -36 -40 -52 a20 20 0 0 1 40 -6 a20 20 0 0 1 40 6 c0 16 -10 32 -40 "
             "52 z' fill='#ff5a6e' stroke='#7a5230' stroke-width='6' stroke-linejoin='round'/>"
             "<path d='M22 30 a10 10 0 0 1 12 -8' fill='none' stroke='#ffd0d6' stroke-width='6' "
             "stroke-linecap='round'/>"),
         size,
         {}},
        {ICON_CHEST,
         Svg("<path d='M12 44 a36 26 0 0 1 72 0 z' fill='#c9783a' stroke='#7a5230' stroke-width='6' "
             "stroke-linejoin='round'/>"
             "<rect x='12' y='44' width='72' height='40' rx='6' fill='#a85d2a' stroke='#7a5230' "
             "stroke-width='6'/>"
             "<path d='M12 44 h72' stroke='#ffc93c' stroke-width='8'/>"
             "<rect x='40' y='38' width='16' height='20' rx='4' fill='#ffc93c' stroke='#7a5230' "
             "stroke-width='4'/>"),
         size,
         {}},
    };
}

}  // namespace Theme
