/*
 * Builds a page's scrolling column and returns it to the top; both functions work on the page
 * object that carries the scroll view.
 */
#include "ui/menu/PageLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "widgets/Theme.h"

namespace PageLayout {

engine::UiRect& ScrollingColumn(engine::GameObject& page, std::string name, engine::Border padding,
                                float spacing) {
    page.AddBehaviour<engine::RectMask>();
    Theme::Picture(page, engine::SpriteSheet::WHITE, engine::Color(0.0f));  // takes the drags between cards
    engine::UiRect& content = engine::CreateElement(page, std::move(name));
    // The anchors span the page's top edge, so a zero sizeDelta means the full page width; the
    // height comes from fitContent as cards are added.
    content.anchorMin = {0.0f, 0.0f};
    content.anchorMax = {1.0f, 0.0f};
    content.pivot = {0.5f, 0.0f};
    content.sizeDelta = {0.0f, 0.0f};
    auto& column = content.gameObject().AddBehaviour<engine::LinearLayout>();
    column.fitContent = true;
    column.spacing = spacing;
    column.padding = padding;
    auto& scroll = page.AddBehaviour<engine::ScrollView>();
    scroll.content = &content;
    return content;
}

void ScrollToTop(engine::GameObject& page) {
    engine::ScrollView* scroll = page.Get<engine::ScrollView>();
    if (scroll == nullptr) return;
    engine::Ui::Of(page.world()).LayOut();
    // Movement left from a drag would otherwise carry the column away from the top again.
    scroll->StopMovement();
    scroll->ScrollTo(engine::Vec2(0.0f), false);
}

}  // namespace PageLayout
