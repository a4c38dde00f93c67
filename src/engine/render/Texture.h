#pragma once
/// Images on the GPU: a Texture to sample from, and a RenderTexture that cameras and full-screen
/// passes draw into. Sizes in pixels. Made and destroyed with the GL context current.

#include "engine/render/Gpu.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Linear, Nearest };

class Texture {
public:
    /// An RGBA texture of the image, clamped at its edges.
    explicit Texture(const Image& image, TextureFilter filter = TextureFilter::Linear);
    /// An empty RGBA texture of the given size, to be filled by Update or drawn into.
    Texture(int width, int height, TextureFilter filter = TextureFilter::Linear);
    virtual ~Texture() = default;
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    /// Replaces a rectangle of the texture (x, y from the top left of the image) with the image.
    void Update(int x, int y, const Image& image);

    GLuint id() const { return _texture.id(); }
    int width() const { return _width; }
    int height() const { return _height; }

private:
    void Allocate(const void* pixels, TextureFilter filter);

    GlTexture _texture;
    int _width = 0;
    int _height = 0;
};

/// A texture that can be drawn into, with a depth buffer when asked (a camera drawing meshes
/// needs one; a pass of flat images does not). Its rows are stored bottom first, as GL draws.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, bool depth);

    GLuint framebuffer() const { return _framebuffer.id(); }
    bool hasDepth() const { return static_cast<bool>(_depth); }
    /// The pixels, rows from the top.
    Image Read() const;

private:
    GlFramebuffer _framebuffer;
    GlRenderbuffer _depth;
};

/// Reads the bound framebuffer's pixels into an image, rows from the top.
Image ReadFramebuffer(GLuint framebuffer, int width, int height);

}  // namespace engine
