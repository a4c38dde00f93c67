#pragma once
/// The sound device, opened for mixing. A machine with no sound device, or SDL_AUDIODRIVER=dummy,
/// runs silent: the device is then closed and everything that plays sound does nothing.

namespace engine {

class SoundDevice final {
public:
    static constexpr int FREQUENCY = 44100;  // samples a second
    static constexpr int CHANNELS = 2;
    static constexpr int CHUNK = 1024;  // samples per mix: about 23 ms of delay

    /// Tries to open the device; a failure is logged once and leaves it closed.
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    bool isOpen() const { return _open; }

private:
    bool _audio = false;  // the audio subsystem started
    bool _open = false;   // the mixer opened the device
};

}  // namespace engine
