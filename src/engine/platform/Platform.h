#pragma once
/// The device as the game sees it, on SDL: the window and its GL context, touches and the mouse as
/// fingers, focus as the application's pause, the device language, the data folder, the URL
/// opener, quitting, and the sound device. The only layer that includes SDL.
///
/// A frame of the application: pacer().WaitForNextFrame(), then the world's frame (whose input
/// stage pumps the events, see AttachInput), then Present().

#include "engine/core/Device.h"
#include "engine/core/Pause.h"
#include "engine/core/Touch.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SoundDevice.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameStage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {

class World;

struct PlatformOptions {
    std::optional<WindowOptions> window = WindowOptions{};  // none: no window and no drawing
    std::optional<std::filesystem::path> dataFolder;        // none: the user's own for the game
    std::string organisation = "Cinderdeep";
    std::string application = "Cinderdeep";
    bool sound = true;
};

class Platform final : public Device {
public:
    /// The finger id of the mouse: its left button is one finger.
    static constexpr std::int64_t MOUSE_FINGER = -1;

    /// Throws PlatformError when the window or the data folder cannot be had.
    explicit Platform(PlatformOptions options);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform() override;

    std::string systemLanguage() const override;
    glm::ivec2 screenSize() const override;
    /// The whole screen: a desktop window has no notch or system bar.
    PixelRect safeArea() const override;
    bool OpenUrl(const std::string& url) override;
    void RequestQuit() override { _quit = true; }
    bool quitRequested() const { return _quit; }

    /// Where the save file and the services' records live; made if missing.
    const std::filesystem::path& dataFolder() const { return _dataFolder; }
    /// Null without a window.
    Window* window() const { return _window.get(); }
    SoundDevice* sound() const { return _sound.get(); }
    FramePacer& pacer() { return _pacer; }

    /// Called with the new drawable size when the window changes size.
    std::function<void(glm::ivec2)> onResize;

    /// Reads every waiting event: touches and the mouse go to touches; losing focus cancels them
    /// and pauses, gaining it resumes; closing the window asks to quit.
    void PumpEvents(TouchQueue& touches, ApplicationPause& pause);
    /// Pumps in the world's input stage from now on; all three must outlive the world's frames.
    StageId AttachInput(World& world, TouchQueue& touches, ApplicationPause& pause);
    /// Shows the frame drawn (nothing without a window).
    void Present();

private:
    void Handle(const SDL_Event& event, TouchQueue& touches, ApplicationPause& pause);

    std::unique_ptr<Window> _window;
    std::unique_ptr<SoundDevice> _sound;
    std::filesystem::path _dataFolder;
    FramePacer _pacer;
    bool _events = false;  // the events subsystem started
    bool _quit = false;
};

}  // namespace engine
