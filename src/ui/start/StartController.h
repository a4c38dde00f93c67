#pragma once
/// The first launch's start screen (the scene "Start", shown until the first run has ended): its
/// controller on the scene's first root, and its one control, the play key "Start/Play", which
/// starts the tutorial dungeon of the player's A/B group.

#include "widgets/SceneController.h"

#include <memory>

class Contexts;
class SaveFile;

namespace engine {
class Button;
class Scene;
}  // namespace engine

class StartController final : public SceneController {
public:
    static constexpr int SORTING_ORDER = 10;

    /// Builds the scene: the controller on its first root and the screen's canvas.
    static StartController& Build(engine::Scene& scene);

    StartController();
    ~StartController() override;

    engine::Button* playButton = nullptr;
    /// Where starting the run saves the profile: the save file of the world's data folder.
    std::unique_ptr<SaveFile> saveFile;

    /// Starts the tutorial dungeon as page 0; later taps, while its scene loads, do nothing.
    void OnPlay();

protected:
    void OnCreate() override;

private:
    Contexts* _contexts = nullptr;
    bool _started = false;
};
