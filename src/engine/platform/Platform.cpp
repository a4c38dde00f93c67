/*
 * Starts SDL's events, the data folder, the window and the sound device, and turns SDL's events
 * into the engine's touches, pauses, resizes and quit requests. Once AttachInput has added the
 * input stage, each run of it drains the event queue through PumpEvents, and Handle sorts the
 * events one by one. Positions reach the touch queue in drawable pixels, whichever units SDL
 * reported them in. Events are started first and stopped last, around the life of the window and
 * the sound.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/platform/Language.h"
#include "engine/scene/World.h"

#include <SDL.h>

#include <system_error>

namespace engine {

namespace {

std::filesystem::path UserDataFolder(const PlatformOptions& options) {
    // SDL makes this folder itself when it is missing, so only a folder given in the options needs
    // create_directories. The returned string belongs to the caller and is freed once copied.
    char* path = SDL_GetPrefPath(options.organisation.c_str(), options.application.c_str());
    if (path == nullptr) throw PlatformError(std::string("No folder for the game's data: ") + SDL_GetError());
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace

Platform::Platform(PlatformOptions options) {
    // The mouse is handled as a finger of its own; SDL's own copies of touches as mouse events
    // (and of the mouse as touches) would count every touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw PlatformError(std::string("SDL cannot start: ") + SDL_GetError());
    _events = true;
    // The destructor does not run for a constructor that throws, so the events subsystem is
    // stopped here by hand. A window or folder error then goes on to the caller.
    try {
        if (options.dataFolder) {
            _dataFolder = *options.dataFolder;
            std::error_code error;
            std::filesystem::create_directories(_dataFolder, error);
            if (error)
                throw PlatformError("The data folder " + _dataFolder.string() +
                                    " cannot be made: " + error.message());
        } else {
            _dataFolder = UserDataFolder(options);
        }
        if (options.window) _window = std::make_unique<Window>(*options.window);
    } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        throw;
    }
    // A device that fails to open reports it through isOpen rather than by throwing, so the game
    // still starts.
    if (options.sound) _sound = std::make_unique<SoundDevice>();
}

Platform::~Platform() {
    // The window and sound are released while SDL's events still run; left to the members' own
    // destruction, they would go after SDL_QuitSubSystem.
    _sound.reset();
    _window.reset();
    if (_events) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

std::string Platform::systemLanguage() const {
    return SystemLanguage();
}

glm::ivec2 Platform::screenSize() const {
    // Without a window the size is 0 by 0, which also makes the safe area empty.
    return _window ? _window->drawableSize() : glm::ivec2(0);
}

PixelRect Platform::safeArea() const {
    const glm::ivec2 size = screenSize();
    return {0, 0, size.x, size.y};
}

bool Platform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

void Platform::Present() {
    if (_window) _window->Present();
}

StageId Platform::AttachInput(World& world, TouchQueue& touches, ApplicationPause& pause) {
    return world.stages().Add(FrameStage::Input, "device events",
                              [this, &touches, &pause] { PumpEvents(touches, pause); });
}

void Platform::PumpEvents(TouchQueue& touches, ApplicationPause& pause) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, touches, pause);
}

void Platform::Handle(const SDL_Event& event, TouchQueue& touches, ApplicationPause& pause) {
    const glm::vec2 drawable = screenSize();
    // Mouse positions come in window units, which are fewer than drawable pixels on a high-density
    // screen. At a ratio of 2, a click at 100, 40 becomes 200, 80.
    const float ratio = _window ? _window->pixelRatio() : 1.0f;
    switch (event.type) {
        case SDL_QUIT:
            // Quitting is only noted; the remaining events are still handled, and the owner reads
            // quitRequested when it suits.
            _quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    pause.FocusChanged(false, touches);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    pause.FocusChanged(true, touches);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The size is read again in drawable pixels, since the event itself carries
                    // window units.
                    if (onResize) onResize(screenSize());
                    break;
                default:
                    break;
            }
            break;
        // Mobile systems report leaving and returning this way, possibly besides the window's
        // focus events, so FocusChanged can get the same value twice in a row.
        case SDL_APP_WILLENTERBACKGROUND:
            pause.FocusChanged(false, touches);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            pause.FocusChanged(true, touches);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse is read as itself
            // Finger positions are fractions of the window: 0.5 across a drawable 1920 wide is
            // pixel 960.
            const glm::vec2 at{event.tfinger.x * drawable.x, event.tfinger.y * drawable.y};
            const std::int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) touches.Down(finger, at);
            if (event.type == SDL_FINGERMOTION) touches.Move(finger, at);
            if (event.type == SDL_FINGERUP) touches.Up(finger, at);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL made from touches are dropped here too, whatever the hints
            // did, and only the left button counts as the finger.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                touches.Down(MOUSE_FINGER, glm::vec2(event.button.x, event.button.y) * ratio);
            } else {
                touches.Up(MOUSE_FINGER, glm::vec2(event.button.x, event.button.y) * ratio);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Motion is passed on whether or not the button is held, so the queue also gets moves
            // for a mouse finger that is not down.
            touches.Move(MOUSE_FINGER, glm::vec2(event.motion.x, event.motion.y) * ratio);
            break;
        default:
            break;
    }
}

}  // namespace engine
