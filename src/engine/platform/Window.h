#pragma once
/// The window and its OpenGL ES 3.0 context. With SDL_VIDEODRIVER=offscreen it is a context with
/// no display (tests, benchmarks, the playtest driver's --render). The context is current from
/// construction until the window goes, so Graphics must be dropped before it.

#include <glm/vec2.hpp>

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

/// A start that cannot go on (no display, no GL ES 3.0); its message is for the player.
class PlatformError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Cinderdeep";
    glm::ivec2 size{540, 960};  // in the desktop's points; the drawable may have more pixels
    bool resizable = true;
};

class Window final {
public:
    /// Throws PlatformError when the video system, the window or the context cannot be made.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The drawable in pixels: what GL draws into.
    glm::ivec2 drawableSize() const;
    /// The window in the desktop's points (what mouse positions are given in).
    glm::ivec2 windowSize() const;
    /// Pixels per point, above 1 on a high-density screen.
    float pixelRatio() const;
    /// Shows what was drawn. Does not wait for the display: the frame pacer keeps the rate.
    void Present();
    std::uint32_t id() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
