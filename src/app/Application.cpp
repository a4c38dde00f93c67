/*
 * Builds the running game from its options, drives it frame by frame and takes it down again. The
 * constructor works in a fixed order: the platform, which knows the data folder; the resources,
 * library and save file; the world; drawing and sound where there are devices for them; and last
 * the boot scene, whose bootstrap controller is handed the rest. The failures it catches on the
 * way become a StartupError with a readable message. The world holds plain pointers to objects
 * kept in Parts, so it has to be destroyed before them.
 */
#include "app/Application.h"

#include "app/BootstrapController.h"
#include "app/Scenes.h"
#include "ecs/Contexts.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/platform/MixerOutput.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlImages.h"
#include "engine/platform/TtfGlyphs.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteIndex.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Ui.h"
#include "library/LibraryCheck.h"
#include "library/LibraryError.h"
#include "library/LibraryManager.h"
#include "library/SystemLanguage.h"
#include "presentation/hud/HudArt.h"
#include "profile/save/SaveFile.h"
#include "services/IconCatalogues.h"
#include "services/SoundManager.h"
#include "services/local/LocalServices.h"
#include "ui/menu/MenuServices.h"
#include "widgets/BootstrapUI.h"
#include "widgets/RewardPopup.h"
#include "widgets/StandInPopups.h"
#include "widgets/Theme.h"

#include <fmt/format.h>

#include <random>

namespace {

constexpr const char* FONT_RESOURCE = "Fonts/Comfortaa-Bold.ttf";
constexpr const char* PREFERENCES_FILE = "preferences.txt";
constexpr const char* SPRITE_INDEX = "Sprites/sprites.json";
constexpr const char* SPRITE_FOLDER = "Sprites/";
constexpr engine::Color BACKDROP{0.16f, 0.13f, 0.22f, 1.0f};

// Joins two draws of 32 bits, one as the high half and one as the low half, into a 64-bit seed.
std::uint64_t UnpredictableSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

// Gives back a library that has been both parsed and checked, or throws StartupError, so the rest
// of the application never meets a missing or inconsistent one.
std::shared_ptr<const LibraryData> LoadCheckedLibrary(const engine::Resources& resources) {
    if (!resources.Exists("library.json")) {
        throw StartupError(
            fmt::format("No configuration in the resource folder {}", resources.root().string()));
    }
    LibraryData library;
    try {
        library = LibraryManager::Load(resources);
    } catch (const LibraryError& error) {
        throw StartupError(fmt::format("The configuration is malformed: {}", error.what()));
    }
    std::vector<LibraryFinding> findings = CheckLibrary(library);
    if (!findings.empty()) {
        // The message quotes the first finding and counts the others: three findings end in "(and
        // 2 more)", a single one has no such ending.
        std::string more = findings.size() > 1 ? fmt::format(" (and {} more)", findings.size() - 1) : "";
        throw StartupError(
            fmt::format("The configuration is inconsistent: {}{}", findings.front().ToString(), more));
    }
    // Shared as const, so its holders see the same data and none can change it through this
    // pointer.
    return std::make_shared<const LibraryData>(std::move(library));
}

/// The content's SVG sprites as the compiled index lists them, for the ui's sheet. A missing index
/// leaves only the theme's own; a sprite whose file can't be read is logged and left out.
std::vector<engine::SvgSprite> ContentSprites(const engine::Resources& resources) {
    std::vector<engine::SvgSprite> sprites;
    std::string error;
    std::optional<std::string> index = resources.Read(SPRITE_INDEX, &error);
    if (!index) {
        engine::Log::Warning("No sprite index in the resource folder: {}", error);
        return sprites;
    }
    std::optional<std::vector<engine::SpriteEntry>> entries = engine::ReadSpriteIndex(*index, &error);
    if (!entries) {
        engine::Log::Warning("The sprite index can't be read: {}", error);
        return sprites;
    }
    for (const engine::SpriteEntry& entry : *entries) {
        std::optional<std::string> svg = resources.Read(SPRITE_FOLDER + entry.file, &error);
        if (!svg) {
            engine::Log::Warning("The sprite {} can't be read: {}", entry.name, error);
            // One unreadable sprite is skipped; the entries after it are still loaded.
            continue;
        }
        engine::Border border{static_cast<float>(entry.border.x), static_cast<float>(entry.border.y),
                              static_cast<float>(entry.border.z), static_cast<float>(entry.border.w)};
        sprites.push_back({entry.name, std::move(*svg), engine::Vec2(entry.size), border});
    }
    return sprites;
}

// A language name that matches no enumerator gives the fallback language.
int DeviceLanguage(const engine::Platform& platform) {
    auto language = EnumByName<SystemLanguage>(platform.systemLanguage());
    return static_cast<int>(language.value_or(FALLBACK_LANGUAGE));
}

}  // namespace

/// What the application owns besides the world, in the order it is made.
struct Application::Parts {
    // Members are initialised in the order of their declaration, so resources must stay above
    // library, which is loaded from it. A faulty library throws here, before the save file object
    // is made.
    Parts(const std::filesystem::path& resourceFolder, const std::filesystem::path& dataFolder)
        : resources(resourceFolder),
          library(LoadCheckedLibrary(resources)),
          saveFile(dataFolder),
          preferences(dataFolder / PREFERENCES_FILE) {}

    engine::Resources resources;
    std::shared_ptr<const LibraryData> library;
    SaveFile saveFile;
    engine::Preferences preferences;
    // Stays null when there is no window, as do the fonts and the sheet; the rest of the code
    // tests this pointer to learn whether it draws.
    std::unique_ptr<engine::Graphics> graphics;
    // Declared before the sheet, which is built with it, and therefore destroyed after it.
    engine::SdlImageDecoder decoder;
    std::unique_ptr<engine::Fonts> fonts;
    std::unique_ptr<engine::SpriteSheet> sheet;
    std::unique_ptr<engine::MixerOutput> mixer;
};

// The seed is read from _options because the parameter has been moved from by then. value_or
// evaluates its argument first, so a random seed is drawn even when one was given.
Application::Application(ApplicationOptions options)
    : _options(std::move(options)), _random(_options.seed.value_or(UnpredictableSeed())) {
    engine::PlatformOptions platformOptions;
    // Resetting the window asks for a platform without one; the size is then used just for the
    // ui's layout further down.
    if (!_options.window)
        platformOptions.window.reset();
    else
        platformOptions.window->size = _options.size;
    platformOptions.dataFolder = _options.dataDir;
    platformOptions.sound = _options.sound;
    try {
        _platform = std::make_unique<engine::Platform>(platformOptions);
    } catch (const engine::PlatformError& error) {
        throw StartupError(fmt::format("Cannot start the display: {}", error.what()));
    }

    // Needs the platform's data folder, so it cannot move above the platform. Its own StartupError
    // passes through unchanged.
    _parts = std::make_unique<Parts>(_options.resources, _platform->dataFolder());
    try {
        // An unreadable save stops the start here, before anything could write over it.
        (void)_parts->saveFile.Read();
    } catch (const SaveFileError& error) {
        throw StartupError(fmt::format("The save file cannot be read: {}", error.what()));
    }

    engine::LocalClock& clock = _options.clock != nullptr ? *_options.clock : _systemClock;
    _world = std::make_unique<engine::World>(engine::WorldContext{.clock = clock,
                                                                  .random = _random,
                                                                  .resources = &_parts->resources,
                                                                  .dataFolder = _platform->dataFolder()});

    glm::ivec2 screen = _options.size;
    engine::Ui& ui = engine::Ui::Of(*_world);
    if (engine::Window* window = _platform->window()) {
        // The drawable size is in pixels and can exceed the requested window size on a
        // high-density display, so the graphics and the ui both take this one.
        screen = window->drawableSize();
        _parts->graphics = std::make_unique<engine::Graphics>(screen);
        _world->Module<engine::RenderWorld>().Attach(_parts->graphics.get());
        std::filesystem::path font = _parts->resources.Locate(FONT_RESOURCE).value_or(FONT_RESOURCE);
        // The path is captured by copy, since a font size may be opened after this block's local
        // is gone.
        _parts->fonts =
            std::make_unique<engine::Fonts>([font](int size) { return engine::OpenFont(font, size); });
        ui.fonts(_parts->fonts.get());
        // A screen twice as wide as the reference gives 2, so the sprites are made for the pixels
        // they will cover.
        float pixelsPerUnit = static_cast<float>(screen.x) / engine::Canvas::REFERENCE_WIDTH;
        std::vector<engine::SvgSprite> sprites = Theme::Sprites();
        for (engine::SvgSprite& sprite : HudArt::Sprites()) sprites.push_back(std::move(sprite));
        std::vector<engine::SvgSprite> content = ContentSprites(_parts->resources);
        std::vector<std::string> contentNames;
        for (engine::SvgSprite& sprite : content) {
            // The name is copied before the sprite is moved on the next line, which would leave it
            // unspecified.
            contentNames.push_back(sprite.name);
            sprites.push_back(std::move(sprite));
        }
        _parts->sheet = std::make_unique<engine::SpriteSheet>(sprites, _parts->decoder, pixelsPerUnit);
        ui.sprites(_parts->sheet.get());
        // Gets the content's names alone; the sprites of the theme and the HUD are in the sheet
        // but not offered as icons.
        IconCatalogues::Of(*_world).Fill(*_parts->sheet, contentNames);
    }
    // Done with or without a window, so that layout and touches have a screen size in both cases.
    ui.Screen(screen, {0, 0, screen.x, screen.y});
    ui.AttachTouches(_touches);
    _platform->AttachInput(*_world, _touches, _pause);
    _platform->onResize = [this](glm::ivec2 size) {
        engine::Ui::Of(*_world).Screen(size, {0, 0, size.x, size.y});
    };
    // Without an open device no mixer is made and the audio is given no output; the start goes on
    // regardless.
    if (engine::SoundDevice* device = _platform->sound(); device != nullptr && device->isOpen()) {
        _parts->mixer = engine::MixerOutput::Open(*device);
        engine::Audio::Of(*_world).output(_parts->mixer.get());
    }

    Scenes::Register(*_world, &_pause);
    RegisterSoundTemplates(_world->templates(), _parts->resources);
    // Filled before the boot scene is loaded, so that what is built there can already find the
    // save file and the device.
    MenuServices& menus = MenuServices::Of(*_world);
    menus.saveFile = &_parts->saveFile;
    menus.device = _platform.get();
    BootstrapController::Setup setup{.resources = _parts->resources,
                                     .library = _parts->library,
                                     .saveFile = _parts->saveFile,
                                     .clock = clock,
                                     .random = _random,
                                     .preferences = _parts->preferences,
                                     .deviceLanguage = DeviceLanguage(*_platform)};
    try {
        _world->LoadBootScene(Scenes::BOOT, [&](engine::Scene& scene) {
            // Without graphics the scene gets no camera, as there is nothing to draw to.
            if (_parts->graphics)
                scene.CreateRoot("Camera").AddBehaviour<engine::Camera>().background = BACKDROP;
            LocalServices services = AddLocalServices(scene);
            scene.CreateRoot("Sound").AddBehaviour<SoundManager>(&Contexts::sharedInstance().global());
            BootstrapUI& bootUi = BootstrapUI::Build(scene, &_parts->saveFile);
            IconCatalogues& icons = IconCatalogues::Of(*_world);
            // The popup keeps pointers into the world's catalogues. Without a window these were
            // not filled above, so the popup then finds no icons from the content.
            bootUi.rewardPopup->itemIcons = &icons.itemIcons;
            bootUi.rewardPopup->itemTypeIcons = &icons.itemTypeIcons;
            StandInServicesUI::Build(bootUi.gameObject(), &services.localStore, &services.localAds);
            _bootstrap = &scene.CreateRoot("Bootstrap")
                              .AddBehaviour<BootstrapController>(setup, bootUi, _options.cheats);
            scene.controller(_bootstrap);
        });
    } catch (const SaveFileError& error) {
        throw StartupError(fmt::format("The save file cannot be read: {}", error.what()));
    }
}

// The render world lets go of the graphics first, then the world goes while the platform and the
// parts still exist. Left to the members' own destruction, the world's objects could outlive
// something they point to.
Application::~Application() {
    if (_world) _world->Module<engine::RenderWorld>().Attach(nullptr);
    _world.reset();
}

const std::filesystem::path& Application::dataFolder() const {
    return _platform->dataFolder();
}

bool Application::draws() const {
    return _parts->graphics != nullptr;
}

// Advances the world by the given seconds and then presents the picture. The launch time is logged
// after the first Present, once, and not at all when nothing is drawn.
void Application::Frame(float seconds) {
    _world->RunFrame(seconds);
    _platform->Present();
    if (!_pictureShown && draws()) {
        _pictureShown = true;
        const auto elapsed = std::chrono::steady_clock::now() - _launched;
        engine::Log::Info("The first picture was shown {} ms after launch",
                          std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }
}

void Application::Run() {
    // A quit is noticed between frames, so the frame in which it arrives is still finished.
    while (!_platform->quitRequested()) {
        Frame(static_cast<float>(_platform->pacer().WaitForNextFrame()));
    }
}

// Returns false and fills error, if one was passed, when there are no graphics to read from;
// otherwise the outcome is that of writing the PNG.
bool Application::SaveScreen(const std::filesystem::path& file, std::string* error) const {
    if (!_parts->graphics) {
        if (error != nullptr) *error = "nothing is drawn without --render";
        return false;
    }
    return engine::SavePng(_parts->graphics->ReadScreen(), file, error);
}
