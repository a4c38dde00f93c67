/*
 * Starts SDL audio and then opens the mixer, noting each success in its own flag so that the
 * destructor undoes just the steps that worked.
 */
#include "engine/platform/SoundDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

SoundDevice::SoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no sound device ({}): the game runs silent", SDL_GetError());
        return;
    }
    _audio = true;
    if (Mix_OpenAudio(FREQUENCY, MIX_DEFAULT_FORMAT, CHANNELS, CHUNK) != 0) {
        Log::Warning("the sound device cannot be opened ({}): the game runs silent", Mix_GetError());
        return;
    }
    _open = true;
}

SoundDevice::~SoundDevice() {
    // The mixer closes first, as it plays through the subsystem stopped next.
    if (_open) Mix_CloseAudio();
    if (_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
