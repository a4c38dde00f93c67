/*
 * Wraps GL's create and delete calls, one object at a time. The delete functions have the
 * signature that GlHandle takes as its template argument; the New functions return a bare id that
 * the caller must put into a handle to have it freed.
 */
#include "engine/render/Gpu.h"

namespace engine::gl {

void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}

GLuint NewBuffer() {
    // Should GL write no name, the 0 remains, which a GlHandle treats as empty.
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
GLuint NewVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}
GLuint NewFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return id;
}
GLuint NewRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return id;
}

}  // namespace engine::gl
