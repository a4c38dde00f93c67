#pragma once
/// A cover over its rectangle with a window cut where another element lies, as a tutorial's
/// highlight dims a screen around the one control to tap. It follows the element each frame.
/// The whole cover, window too, is a raycast target unless the window lets touches through, so
/// by default whatever lies in the window (the highlight's own button) takes its touches.

#include "engine/ui/Graphic.h"

namespace engine {

class Hole final : public Graphic {
public:
    UiRect* target = nullptr;  // borrowed; no window when null
    float margin = 0.0f;       // canvas units the window reaches past the target
    bool windowPassesTouches = false;

    void Emit(UiMesh& mesh) override;
    bool Hit(Vec2 local) const override;

private:
    /// The window in the cover's own space, from the transforms as they are now.
    bool Window(Rect& window) const;
};

}  // namespace engine
