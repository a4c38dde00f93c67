#pragma once
/// The hero on the equipment tab: the battle's own hero template, unlinked, standing in a small
/// studio below the tab's hero place with a camera of its own. That camera sees only the
/// studio's layer and draws into a texture the size of the place in pixels, and this graphic
/// shows the texture there, under the slots' touches. The studio lives under the tab's page, so
/// it is awake, and its camera draws, only while the tab is. Where nothing is drawn the hero
/// still stands and moves and the place stays empty.

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
class Player;

class HeroPortrait final : public engine::Graphic {
public:
    /// The layer of the studio's renderers, which no other camera of the menu draws.
    static constexpr int LAYER = 9;

    /// The portrait on the element and its studio beneath it, with the camera but no hero yet.
    static HeroPortrait& Build(engine::GameObject& element);

    /// The hero model, made from the battle's hero template the first time (its body and
    /// collider switched off, its renderers moved to LAYER); null without that template.
    Player* Hero();
    engine::Camera* camera() const { return _camera; }
    /// What the camera draws into; none until the first frame drawn with graphics.
    const engine::RenderTexture* texture() const { return _texture.get(); }

    void Emit(engine::UiMesh& mesh) override;

protected:
    void Update() override;

private:
    engine::GameObject* _studio = nullptr;
    engine::Camera* _camera = nullptr;
    Player* _hero = nullptr;
    std::unique_ptr<engine::RenderTexture> _texture;
};
