#pragma once
/// Owning handles of OpenGL ES objects: each deletes its object when it goes, so the GL context
/// must be current for the whole life of anything drawn. Moving hands the object over.

#include <GLES3/gl3.h>

#include <cstddef>
#include <utility>

namespace engine {

/// A vertex attribute's place in the bound buffer, as GL takes it: an offset passed as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds attribute `location` of the bound vertex array from the bound array buffer: `count`
/// components of `type` at `offset` bytes into each `stride`-byte element. A `divisor` above 0
/// steps the attribute once per that many instances instead of once per vertex.
inline void VertexAttribute(GLuint location, GLint count, GLenum type, GLboolean normalized,
                            std::size_t stride, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
    if (divisor != 0) glVertexAttribDivisor(location, divisor);
}

template <void (*Delete)(GLuint)>
class GlHandle final {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : _id(id) {}
    GlHandle(GlHandle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~GlHandle() { Reset(); }

    GLuint id() const { return _id; }
    explicit operator bool() const { return _id != 0; }

private:
    void Reset() {
        if (_id != 0) Delete(_id);
        _id = 0;
    }
    GLuint _id = 0;
};

namespace gl {
void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);
void DeleteProgram(GLuint id);

GLuint NewBuffer();
GLuint NewVertexArray();
GLuint NewTexture();
GLuint NewFramebuffer();
GLuint NewRenderbuffer();
}  // namespace gl

using GlBuffer = GlHandle<gl::DeleteBuffer>;
using GlVertexArray = GlHandle<gl::DeleteVertexArray>;
using GlTexture = GlHandle<gl::DeleteTexture>;
using GlFramebuffer = GlHandle<gl::DeleteFramebuffer>;
using GlRenderbuffer = GlHandle<gl::DeleteRenderbuffer>;
using GlProgram = GlHandle<gl::DeleteProgram>;

}  // namespace engine
