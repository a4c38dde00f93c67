// Linked into every test program that opens a GL context. The GL driver keeps allocations of its own until
// the process ends; they are not this program's to free. Keeping the video system and its GL library loaded
// for the whole run keeps the driver in memory, so the leak checker can name it (an unloaded driver shows
// only as an unknown module).

#include <SDL.h>

#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:"
           "libdrm\n";
}

namespace {

const bool VIDEO_STAYS = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);  // never a window on a desktop
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}();

}  // namespace
