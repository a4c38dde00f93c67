/*
 * Draws a cover as quads round a window, and lets touches through that window when asked to.
 * Drawing and touch testing both work the window out from the current transforms, so they agree on
 * where it lies.
 */
#include "engine/ui/Hole.h"

#include "engine/ui/UiMesh.h"

namespace engine {

bool Hole::Window(Rect& window) const {
    if (target == nullptr || !target->isActiveAndEnabled()) return false;
    const glm::mat4 toCover = glm::inverse(uiRect().CanvasMatrix());
    const Rect bounds = target->CanvasBounds();
    const Vec2 a(toCover * glm::vec4(bounds.min, 0.0f, 1.0f));
    const Vec2 b(toCover * glm::vec4(bounds.max, 0.0f, 1.0f));
    // The change of space can swap the corners, so min and max are taken again before the margin
    // widens the window.
    window = {glm::min(a, b) - Vec2(margin), glm::max(a, b) + Vec2(margin)};
    window = window.Intersect(uiRect().rect());
    return true;
}

void Hole::Emit(UiMesh& mesh) {
    const Rect cover = uiRect().rect();
    const Color drawn = DrawColor();
    Rect window;
    if (!Window(window) || window.size().x <= 0.0f || window.size().y <= 0.0f) {
        mesh.Rectangle(cover, Vec2(0.5f), Vec2(0.5f), drawn);
        return;
    }
    // Four bands round the window: above and below across the whole cover, then its sides.
    const Rect bands[] = {{cover.min, {cover.max.x, window.min.y}},
                          {{cover.min.x, window.max.y}, cover.max},
                          {{cover.min.x, window.min.y}, {window.min.x, window.max.y}},
                          {{window.max.x, window.min.y}, {cover.max.x, window.max.y}}};
    for (const Rect& band : bands) {
        // A window touching the cover's edge leaves a band of no breadth.
        if (band.size().x > 0.0f && band.size().y > 0.0f) mesh.Rectangle(band, Vec2(0.5f), Vec2(0.5f), drawn);
    }
}

bool Hole::Hit(Vec2 local) const {
    Rect window;
    // Window comes before Contains, which needs the rectangle it fills in.
    return !(windowPassesTouches && Window(window) && window.Contains(local));
}

}  // namespace engine
