/*
 * Creates GL textures, fills them whole or by rectangle, and wraps one in a framebuffer for
 * drawing and reading back. Both Texture constructors go through Allocate, which fixes storage and
 * sampling, and RenderTexture attaches the result as its colour target. These calls change GL's
 * current bindings and don't restore what the caller had bound.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstddef>

namespace engine {

Texture::Texture(const Image& image, TextureFilter filter)
    : _texture(gl::NewTexture()), _width(image.width), _height(image.height) {
    Allocate(image.rgba.data(), filter);
}

Texture::Texture(int width, int height, TextureFilter filter)
    : _texture(gl::NewTexture()), _width(width), _height(height) {
    Allocate(nullptr, filter);
}

// Reads the size members, so they must be set first. Null pixels reserve storage with undefined
// contents.
void Texture::Allocate(const void* pixels, TextureFilter filter) {
    const GLint mode = filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, _texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // There is only level 0, and GL's default minifying filter expects mipmaps; without this the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Update(int x, int y, const Image& image) {
    if (image.empty()) return;
    glBindTexture(GL_TEXTURE_2D, _texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The rectangle must lie inside the texture; GL rejects one that crosses the edge and changes
    // nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.rgba.data());
}

// A side of 0 would make the framebuffer incomplete, so each is raised to at least 1. The body
// therefore asks this->width() and this->height(), not the parameters, to give the depth buffer
// the same size as the colour.
RenderTexture::RenderTexture(int width, int height, bool depth)
    : Texture(std::max(width, 1), std::max(height, 1)), _framebuffer(gl::NewFramebuffer()) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id(), 0);
    if (depth) {
        _depth = GlRenderbuffer(gl::NewRenderbuffer());
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, this->width(), this->height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture {}x{} is incomplete", this->width(), this->height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTexture::Read() const {
    return ReadFramebuffer(framebuffer(), width(), height());
}

// Binds the given framebuffer and leaves it bound, so the caller must bind its own target again
// before drawing.
Image ReadFramebuffer(GLuint framebuffer, int width, int height) {
    Image image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads bottom row first; images are kept top row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        auto top = image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        auto bottom =
            image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y));
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(row), bottom);
    }
    return image;
}

}  // namespace engine
