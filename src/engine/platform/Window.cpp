/*
 * Opens an SDL window with an OpenGL ES 3.0 context and closes both again. The constructor goes
 * through three stages, the video subsystem, the window and the context; a failure at one releases
 * the stages before it and throws PlatformError. The other methods query or swap the window that
 * it leaves behind.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

Window::Window(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw PlatformError(std::string("No display could be opened: ") + SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.x, options.size.y, flags);
    if (_window == nullptr) {
        // The message is copied first because the clean-up calls below may replace SDL's error
        // text. The destructor does not run when a constructor throws, so the release is done by
        // hand here.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlatformError("No window could be opened: " + error);
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw PlatformError("This display has no OpenGL ES 3.0: " + error);
    }
    // The frame pacer waits for the next frame; waiting for the display as well would halve the
    // rate whenever a frame is a little late.
    SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

glm::ivec2 Window::windowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {width, height};
}

float Window::pixelRatio() const {
    const glm::ivec2 points = windowSize();
    // A window 540 points wide with a drawable of 1080 pixels gives 2. A width of zero gives 1
    // instead of a division by zero.
    return points.x > 0 ? static_cast<float>(drawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(_window);
}

}  // namespace engine
