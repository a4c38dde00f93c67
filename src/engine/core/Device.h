#pragma once
/// What the game asks of the device it runs on. The platform layer gives the real one; tests and
/// the playtest driver hand in stand-ins, so no game code needs a window.

#include <glm/vec2.hpp>

#include <string>

namespace engine {

/// A rectangle of the screen in pixels from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class Device {
public:
    virtual ~Device() = default;

    /// The device language as a member name of the game's language list ("English", "Russian",
    /// "ChineseSimplified"...), or "Unknown".
    virtual std::string systemLanguage() const = 0;
    /// The screen (the drawable part of the window) in pixels.
    virtual glm::ivec2 screenSize() const = 0;
    /// The part of the screen that no notch, rounded corner or system bar covers.
    virtual PixelRect safeArea() const = 0;
    /// Opens the address in the device's browser; false when that failed.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Asks the application to end after the current frame.
    virtual void RequestQuit() = 0;
};

}  // namespace engine
