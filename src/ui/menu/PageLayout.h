#pragma once
/// The layout the tab pages share: a column of cards or buttons that a finger scrolls up and down
/// under the page, which clips it.

#include "engine/ui/SpriteSheet.h"

#include <string>

namespace engine {
class GameObject;
class UiRect;
}  // namespace engine

namespace PageLayout {

/// The column under the page, growing with what is put in it, and the page's scroll view over it.
engine::UiRect& ScrollingColumn(engine::GameObject& page, std::string name, engine::Border padding,
                                float spacing);
/// Lays the screen out as it is now and puts the page's column back at its top, at once. A page
/// calls it after refilling its column: a column measured before its first layout would rest
/// wherever the guess left it.
void ScrollToTop(engine::GameObject& page);

}  // namespace PageLayout
