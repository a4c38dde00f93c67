/*
 * Builds the first screen in code and turns a tap on its one key into a dungeon run. Build makes
 * the controller first and gives it the save file, then lays out a canvas with backdrop, glow,
 * title, tagline and key, and leaves the key in playButton for OnCreate to bind. A tap reaches
 * OnPlay, which picks the dungeon from the player's A/B record and hands it to ProgressExtensions
 * with the save file.
 */
#include "ui/start/StartController.h"

#include "battle/run/RunProgress.h"
#include "ecs/Contexts.h"
#include "ecs/state/ProfileComponents.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "profile/records/AbExtensions.h"
#include "profile/save/SaveFile.h"
#include "services/AnalyticsManager.h"
#include "widgets/LocalizationText.h"
#include "widgets/Theme.h"

namespace {

constexpr engine::Vec2 PLAY_SIZE{520.0f, 170.0f};
constexpr float PLAY_FROM_BOTTOM = 380.0f;
constexpr float TITLE_SIZE = 150.0f;
constexpr engine::Color DEEP = engine::ColorFromHex(0x1E1830FF);
constexpr engine::Color EMBER = engine::ColorFromHex(0xFF7A3CFF);

/// A centred line of the screen, `top` units below the top of the safe area.
engine::Label& Line(engine::GameObject& screen, std::string name, float top, float height, float size,
                    engine::Color color) {
    engine::UiRect& band = Theme::TopBand(screen, std::move(name), top, height);
    return Theme::Text(band.gameObject(), "", size, color, 0.0f);
}

}  // namespace

// Defined here because the header only declares SaveFile, and destroying the unique_ptr needs its
// full type.
StartController::StartController() = default;
StartController::~StartController() = default;

StartController& StartController::Build(engine::Scene& scene) {
    StartController& controller = scene.CreateRoot("Start").AddBehaviour<StartController>();
    controller.saveFile = std::make_unique<SaveFile>(scene.world().dataFolder());

    engine::Canvas& canvas = engine::CreateCanvas(scene, "StartScreen", SORTING_ORDER);
    engine::UiRect& backdrop = Theme::Cover(canvas.gameObject(), "Backdrop");
    Theme::Picture(backdrop.gameObject(), engine::SpriteSheet::WHITE, DEEP);
    // A glow where the deep opens, under the key.
    engine::UiRect& glow = engine::CreateElement(backdrop.gameObject(), "Glow");
    // Anchored to the bottom centre. The y axis grows downward, so the offset of 260 pushes part
    // of the glow below the backdrop's edge.
    glow.Place({0.5f, 1.0f}, {0.0f, 260.0f}, {1400.0f, 1100.0f});
    Theme::Picture(glow.gameObject(), Theme::DOT, engine::Color(EMBER.r, EMBER.g, EMBER.b, 0.35f));

    engine::UiRect& screen = engine::CreateElement(canvas.gameObject(), "Start");
    screen.gameObject().AddBehaviour<engine::SafeAreaFitter>();
    engine::Label& title = Line(screen.gameObject(), "Title", 300.0f, 200.0f, TITLE_SIZE, Theme::GOLD);
    title.text = "Cinderdeep";
    Line(screen.gameObject(), "Tagline", 520.0f, 80.0f, Theme::BODY_SIZE, Theme::CREAM)
        .gameObject()
        .AddBehaviour<LocalizationText>("str_start_tagline");

    controller.playButton = &Theme::KeyButton(screen.gameObject(), "Play", {0.5f, 1.0f},
                                              {0.0f, -PLAY_FROM_BOTTOM}, PLAY_SIZE, Theme::ACCEPT);
    Theme::Text(controller.playButton->gameObject(), "", Theme::TITLE_SIZE, Theme::WHITE)
        .gameObject()
        .AddBehaviour<LocalizationText>("str_start_play");
    return controller;
}

void StartController::OnCreate() {
    _contexts = &Contexts::sharedInstance();
    // The tap is bound only if playButton is already set when this runs.
    if (playButton != nullptr) playButton->onClick.AddListener([this] { OnPlay(); });
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SetUserProperty("Scene", "Start");
}

void StartController::OnPlay() {
    // A second tap before the dungeon has loaded would pay for a second run and ask for the scene again.
    if (_started) return;
    // Set before the launch, and nothing in this class clears it: one controller starts one run.
    _started = true;
    ProfileContext& profile = _contexts->profile();
    const float tutorial =
        profile.hasAb() ? AbExtensions::GetValue(*profile.ab(), ABCoefType::TUTORIAL_DUNGEON, -1) : 1.0f;
    // The dungeon id is held as a float and cut to a whole number; a profile without an A/B record
    // gets dungeon 1. The save file is lent, and the controller still owns it.
    ProgressExtensions::PlayDungeon(*_contexts, engine::TruncateToInt(tutorial), 0, saveFile.get());
}
